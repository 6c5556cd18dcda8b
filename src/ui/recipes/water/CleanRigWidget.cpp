/*
 * Animates and paints the bait view from a few stored values. The setters only record state, a
 * timer calls tick to advance the motion and the clock, and the repaint it requests makes paintGL
 * hand the current values to the shader as uniforms. initializeGL builds the program and looks up
 * the uniform locations before the first paint. Build problems are collected in a log string while
 * the widget keeps running.
 */
#include "ui/recipes/water/CleanRigWidget.h"

#include "ui/UiLog.h"

#include <QDateTime>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

bool paintTraceEnabled()
{
    return lcUiJar().isDebugEnabled();
}

} // namespace

CleanRigWidget::CleanRigWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    setMinimumHeight(90);
    setMaximumHeight(140);
    m_timer = new QTimer(this);
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, &CleanRigWidget::tick);
    m_timer->start();
}

CleanRigWidget::~CleanRigWidget()
{
    // GL resources must go while their context is current.
    if (m_program) {
        makeCurrent();
        m_program.reset();
        doneCurrent();
    }
}

void CleanRigWidget::setBaitVisualMode(int mode)
{
    m_visualMode = mode;
    // Only mode 1 raises the flag: mode 7 would be stored as 7 with a flag of 0.0.
    m_wafterLowHover = mode == WafterLowHover ? 1.0f : 0.0f;
    update();
}

void CleanRigWidget::setBuoyancy(double buoyancy)
{
    // No repaint is requested here, since the running timer repaints at its next timeout anyway.
    m_motion.setTarget(buoyancy);
}

void CleanRigWidget::setSurfaceY(float surfaceY)
{
    // NaN is tested first because std::clamp works by comparisons, which are all false for NaN,
    // and would hand it back unchanged. An input of 0.95 is stored as 0.9.
    m_surfaceY = std::isnan(surfaceY) ? 0.65f : std::clamp(surfaceY, 0.65f, 0.9f);
}

void CleanRigWidget::tick()
{
    // Motion and clock advance by a fixed step, not by measured time, so late timeouts slow the
    // animation instead of making it jump.
    m_motion.step();
    m_time += static_cast<float>(WaterBaitMotion::kStepSeconds);
    update();
}

void CleanRigWidget::initializeGL()
{
    // Has to come before the first gl call in this class, as it resolves the function pointers
    // those calls go through.
    initializeOpenGLFunctions();
    glClearColor(0.05f, 0.10f, 0.15f, 1.0f);

    m_program = std::make_unique<QOpenGLShaderProgram>();
    // Qt calls initializeGL again when the widget gets a new context, so the log is emptied to
    // describe the latest build alone.
    m_shaderLog.clear();
    // Drivers report warnings only in the info log of a shader that compiled, which
    // Qt does not read, so it is read here.
    auto addShader = [this](QOpenGLShader::ShaderType type, const QString &path, const char *failure) {
        // The program is the shader's QObject parent, so a shader that fails to compile and is
        // never added is still deleted with the program.
        auto *shader = new QOpenGLShader(type, m_program.get());
        if (!shader->compileSourceFile(path)) {
            qCWarning(lcUi).noquote() << failure;
            m_shaderLog += shader->log().trimmed() + QLatin1Char('\n');
            return;
        }
        GLint length = 0;
        glGetShaderiv(shader->shaderId(), GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminating null, so a length of 1 means an empty log.
        if (length > 1) {
            QByteArray log(length, '\0');
            glGetShaderInfoLog(shader->shaderId(), length, nullptr, log.data());
            const QString text = QString::fromUtf8(log.constData()).trimmed();
            if (!text.isEmpty()) {
                qCWarning(lcUi).noquote() << QStringLiteral("CleanRigWidget: %1: %2").arg(path, text);
                m_shaderLog += text + QLatin1Char('\n');
            }
        }
        m_program->addShader(shader);
    };
    addShader(QOpenGLShader::Vertex, QStringLiteral(":/shaders/water.vert"), "CleanRigWidget: failed to load water.vert");
    addShader(QOpenGLShader::Fragment, QStringLiteral(":/shaders/water.frag"),
              "CleanRigWidget: failed to load water.frag");
    // Attribute bindings take effect at link time, so this must stay before link(). Location 0 is
    // the one paintGL enables.
    m_program->bindAttributeLocation("position", 0);
    m_programLinked = m_program->link();
    if (!m_programLinked) {
        qCWarning(lcUi).noquote() << "CleanRigWidget: shader link failed" << m_program->log();
        m_shaderLog += m_program->log().trimmed() + QLatin1Char('\n');
    } else {
        // A successful link can carry messages too, so shaderLog() may hold text while
        // shaderReady() is true.
        GLint length = 0;
        glGetProgramiv(m_program->programId(), GL_INFO_LOG_LENGTH, &length);
        if (length > 1) {
            QByteArray log(length, '\0');
            glGetProgramInfoLog(m_program->programId(), length, nullptr, log.data());
            const QString text = QString::fromUtf8(log.constData()).trimmed();
            if (!text.isEmpty()) {
                qCWarning(lcUi).noquote() << QStringLiteral("CleanRigWidget: link messages: %1").arg(text);
                m_shaderLog += text + QLatin1Char('\n');
            }
        }
    }

    // A location is -1 when the linked program has no active uniform of that name, for example
    // because the GLSL compiler dropped an unused one.
    m_locMode = m_program->uniformLocation("u_baitVisualMode");
    m_locWafter = m_program->uniformLocation("u_wafterLowHover");
    m_locSurface = m_program->uniformLocation("u_surfaceY");
    m_locBuoyancy = m_program->uniformLocation("u_buoyancy");
    if (!m_uniformsLogged) {
        m_uniformsLogged = true;
        qCInfo(lcUi).noquote() << QStringLiteral(
                                      "[CLEAN_RIG_SHADER_UNIFORMS] u_baitVisualMode=%1 u_wafterLowHover=%2 "
                                      "u_surfaceY=%3 u_buoyancy=%4")
                                      .arg(m_locMode)
                                      .arg(m_locWafter)
                                      .arg(m_locSurface)
                                      .arg(m_locBuoyancy);
    }
    m_program->bind();
}

void CleanRigWidget::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void CleanRigWidget::setUniformFloat(int location, const char *name, float value)
{
    // Without a cached location the uniform is looked up by name on each call, and Qt ignores a
    // name it can't find. The program must be bound by then.
    if (location >= 0)
        m_program->setUniformValue(location, value);
    else
        m_program->setUniformValue(name, value);
}

void CleanRigWidget::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    // bind() fails for a program that can't be linked, which leaves the frame at the clear colour.
    if (!m_program || !m_program->bind())
        return;

    m_program->setUniformValue("u_time", m_time);
    setUniformFloat(m_locBuoyancy, "u_buoyancy", static_cast<float>(m_motion.drawn()));
    setUniformFloat(m_locSurface, "u_surfaceY", m_surfaceY);
    // The mode is sent as an integer, so it can't go through setUniformFloat, but it follows the
    // same fallback from location to name.
    if (m_locMode >= 0)
        m_program->setUniformValue(m_locMode, static_cast<GLint>(m_visualMode));
    else
        m_program->setUniformValue("u_baitVisualMode", static_cast<GLint>(m_visualMode));
    setUniformFloat(m_locWafter, "u_wafterLowHover", m_wafterLowHover);
    m_program->setUniformValue("u_resolution", static_cast<GLfloat>(width()), static_cast<GLfloat>(height()));
    m_program->setUniformValue("u_turbidity", 0.25f);

    if (paintTraceEnabled()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Limits the trace to one line a second, with 0 meaning none written yet. After a line at
        // 5000 ms, a paint at 5990 is skipped and one at 6000 logs again.
        if (m_lastPaintLogMs == 0 || now - m_lastPaintLogMs >= 1000) {
            m_lastPaintLogMs = now;
            qCDebug(lcUiJar).noquote() << QStringLiteral(
                                          "[CLEAN_RIG_PAINT] visualMode=%1 wafterFlag=%2 targetBuoyancy=%3 buoyancy=%4 "
                                          "uniformModeLocation=%5 uniformWafterLocation=%6")
                                          .arg(m_visualMode)
                                          .arg(m_wafterLowHover)
                                          .arg(m_motion.target)
                                          .arg(m_motion.drawn())
                                          .arg(m_locMode)
                                          .arg(m_locWafter);
        }
    }

    // Eight numbers make four corners of two floats each. The strip draws corners 1 to 3 as one
    // triangle and 2 to 4 as the other, together a full square from -1 to 1. The attribute call
    // passes a pointer to this array, so the array must stay alive until glDrawArrays has run.
    static const GLfloat quad[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    m_program->enableAttributeArray(0);
    m_program->setAttributeArray(0, GL_FLOAT, quad, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_program->disableAttributeArray(0);
    m_program->release();
}
