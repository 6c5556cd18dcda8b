#version 120

// Full-window quad: uv runs 0..1 with y upward.
attribute vec2 position;
varying vec2 v_uv;

void main()
{
    v_uv = (position + 1.0) * 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
}
