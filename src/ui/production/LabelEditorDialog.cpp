/*
 * Lets the user edit brand name, footer and logo path and redraws a sample label after each
 * change. The values live in the two line edits and m_logoPath; editedValues() gathers them for
 * both the preview and saving. Stored settings are read once during construction and written only
 * through accept().
 */
#include "ui/production/LabelEditorDialog.h"

#include "production/ProductionLog.h"
#include "ui/production/BatchLabelRenderer.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

LabelEditorDialog::LabelEditorDialog(const LabelBrandingStore &store, QWidget *parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("labelEditorDialog"));
    setWindowTitle(tr("Label Editor"));
    setModal(true);
    resize(920, 640);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *panel = new QWidget(this);
    // Wide enough that the default footer and a typical brand name show whole.
    panel->setMinimumWidth(360);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFormLayout;
    form->setSpacing(10);
    m_name = new QLineEdit(panel);
    m_name->setObjectName(QStringLiteral("labelEditorBrandName"));
    m_footer = new QLineEdit(panel);
    m_footer->setObjectName(QStringLiteral("labelEditorFooter"));
    m_logoButton = new QPushButton(tr("Select logo…"), panel);
    m_logoButton->setObjectName(QStringLiteral("labelEditorSelectLogo"));
    for (QWidget *widget : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_footer),
                            static_cast<QWidget *>(m_logoButton)})
        widget->setMinimumHeight(26);
    form->addRow(tr("Brand name"), m_name);
    form->addRow(tr("Footer text"), m_footer);
    form->addRow(tr("Logo"), m_logoButton);
    // Which file the logo comes from, or why the built-in one is shown instead.
    m_logoStatus = new QLabel(panel);
    m_logoStatus->setObjectName(QStringLiteral("labelEditorLogoStatus"));
    m_logoStatus->setWordWrap(true);
    m_logoStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), m_logoStatus);
    panelLayout->addLayout(form);
    panelLayout->addStretch(1);

    // Created without a parent; the scroll area takes ownership in setWidget().
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("labelEditorPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(420, 480);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setBackgroundRole(QPalette::Base);
    m_preview->setAutoFillBackground(true);
    auto *scroll = new QScrollArea(this);
    // Lets the label grow with the dialog, and updatePreview() scales the picture to the label's
    // size.
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(440);
    scroll->setWidget(m_preview);
    row->addWidget(panel, 0);
    row->addWidget(scroll, 1);
    layout->addLayout(row, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("labelEditorClose"));
    close->setDefault(true);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Comes after the widgets exist and before the signals are connected, so filling the fields
    // does not render a preview for each one. The first picture comes with the show or resize
    // event.
    loadSettings();

    connect(m_name, &QLineEdit::textChanged, this, &LabelEditorDialog::updatePreview);
    connect(m_footer, &QLineEdit::textChanged, this, &LabelEditorDialog::updatePreview);
    connect(m_logoButton, &QPushButton::clicked, this, &LabelEditorDialog::selectLogo);
    connect(close, &QPushButton::clicked, this, &LabelEditorDialog::accept);
}

LabelEditorDialog::~LabelEditorDialog() = default;

void LabelEditorDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updatePreview();
}

void LabelEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    updatePreview();
}

void LabelEditorDialog::accept()
{
    // Saves before the dialog closes. saveSettings() returns no result, so the dialog closes even
    // when there was no writer.
    saveSettings();
    QDialog::accept();
}

LabelBrandingEdit LabelEditorDialog::editedValues() const
{
    // The initialiser is positional: name, footer and logo path must keep the order of the
    // struct's members.
    return LabelBrandingEdit{m_name->text(), m_footer->text(), m_logoPath};
}

void LabelEditorDialog::setLogoPath(const QString &path)
{
    m_logoPath = path;
    updateLogoStatus();
    updatePreview();
}

QString LabelEditorDialog::logoStatusText() const
{
    return m_logoStatus->text();
}

void LabelEditorDialog::loadSettings()
{
    // Used for reading only; changes leave through m_store.write.
    const QSettings store(m_store.organization, m_store.application);
    const LabelBrandingEdit stored = labelBrandingEditValues(store);
    // Set before the texts, so a preview triggered by them would already find the matching logo.
    m_logoPath = stored.logoPath;
    m_name->setText(stored.name);
    m_footer->setText(stored.footer);
    updateLogoStatus();
}

void LabelEditorDialog::saveSettings()
{
    if (!m_store.write) {
        qCWarning(lcProduction) << "[LABEL_BRANDING] no writer: the branding was not stored";
        return;
    }
    m_store.write(labelBrandingChanges(editedValues()));
}

void LabelEditorDialog::selectLogo()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Logo"), QString(),
                                                      tr("Images (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    // A cancelled file dialog returns an empty path, and the current logo stays.
    if (!path.isEmpty())
        setLogoPath(path);
}

void LabelEditorDialog::updateLogoStatus()
{
    // A path of nothing but spaces counts as no logo.
    if (m_logoPath.trimmed().isEmpty()) {
        m_logoStatus->setText(tr("No logo chosen: the built-in logo is shown."));
        return;
    }
    // Decoded only to learn whether the file can be used; the image itself is dropped. A path such
    // as " /pics/logo.png " then shows as "logo.png", while a failed read shows its message.
    QImage image;
    const OperationStatus read = BatchLabelRenderer::readLogoImage(m_logoPath, &image);
    m_logoStatus->setText(read ? QFileInfo(m_logoPath.trimmed()).fileName()
                               : tr("%1 The built-in logo is shown instead.").arg(read.message));
}

void LabelEditorDialog::updatePreview()
{
    // The pointer is null until the constructor has created the label, so an earlier call ends
    // here.
    if (!m_preview)
        return;
    // Rendered anew from the values as typed, with today's date on the sample, so nothing has to
    // be saved to see a change.
    const QPixmap pixmap =
        BatchLabelRenderer::renderPreview(sampleBatchLabel(QDate::currentDate()), previewBranding(editedValues()));
    if (pixmap.isNull()) {
        // Without this a failed rendering would leave the previous picture standing beside the new
        // values.
        m_preview->clear();
        return;
    }
    const QSize size = m_preview->size();
    // Below 8 pixels either way the picture is set unscaled. Otherwise it fits inside the label
    // with its proportions kept: 600 by 800 in a label of 420 by 480 becomes 360 by 480.
    if (size.width() < 8 || size.height() < 8)
        m_preview->setPixmap(pixmap);
    else
        m_preview->setPixmap(pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
