#pragma once

#include "ui/recipes/water/WaterBaitMotion.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <memory>

class QOpenGLShaderProgram;
class QTimer;

/**
 * Side view of a glass of water with a round hook bait in it, drawn by one
 * full-window fragment shader (":/shaders/water.vert", ":/shaders/water.frag").
 * The bait's height shows its buoyancy: a pop-up rises toward the surface and
 * floats there, a wafter hovers just above the bottom. The view eases the bait
 * toward the target with a damped spring on a 16 ms timer that runs for the
 * widget's whole life. A shader that fails to load or link is only logged; the
 * view then shows its clear colour. GUI thread only.
 */
class CleanRigWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    /** How the shader places the bait. */
    enum BaitVisualMode { PopupSurfaceFloat = 0, WafterLowHover = 1 };

    explicit CleanRigWidget(QWidget *parent = nullptr);
    ~CleanRigWidget() override;

    /** Pop-up (0) or wafter (1); any other value places the bait like a pop-up. Repaints. */
    void setBaitVisualMode(int mode);
    /** Target buoyancy, clamped to 0..1 (NaN becomes 0); the timer carries the bait there. */
    void setBuoyancy(double buoyancy);
    /** Water surface height, clamped to 0.65..0.9 (NaN becomes 0.65). */
    void setSurfaceY(float surfaceY);

    int baitVisualMode() const { return m_visualMode; }
    double targetBuoyancy() const { return m_motion.target; }
    /** Buoyancy currently drawn, without the bob. */
    double currentBuoyancy() const { return m_motion.position; }
    float surfaceY() const { return m_surfaceY; }
    /** Whether the shader program linked (false before the first GL initialisation). */
    bool shaderReady() const { return m_programLinked; }
    /** Compiler and linker messages of the shaders, empty when they built cleanly. */
    QString shaderLog() const { return m_shaderLog; }

    /** One animation step (what every timeout of the 16 ms timer does). */
    void tick();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void setUniformFloat(int location, const char *name, float value);

    WaterBaitMotion m_motion;
    QTimer *m_timer = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    bool m_programLinked = false;
    QString m_shaderLog;
    float m_time = 0.0f;
    float m_surfaceY = 0.82f;
    int m_visualMode = PopupSurfaceFloat;
    float m_wafterLowHover = 0.0f;
    int m_locMode = -1;
    int m_locWafter = -1;
    int m_locSurface = -1;
    int m_locBuoyancy = -1;
    bool m_uniformsLogged = false;
    qint64 m_lastPaintLogMs = 0;
};
