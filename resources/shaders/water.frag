#version 120

// A glass of water seen from the side with a round orange hook bait in it.
// uv: 0..1, y upward; the surface stands at u_surfaceY.

varying vec2 v_uv;

uniform float u_time;
uniform float u_buoyancy;
uniform float u_surfaceY;
uniform int u_baitVisualMode;
uniform float u_wafterLowHover;
uniform vec2 u_resolution;
uniform float u_turbidity;

float hash11(float n)
{
    return fract(sin(n) * 43758.5453);
}

float hash21(vec2 p)
{
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float valueNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = hash21(i);
    float b = hash21(i + vec2(1.0, 0.0));
    float c = hash21(i + vec2(0.0, 1.0));
    float d = hash21(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// Bait centre height: pop-ups rise to the waterline, wafters stay near the bottom.
float baitHeight(float lift, float S, bool hover)
{
    if (hover) {
        float y = lift < 0.5 ? mix(0.16, 0.23, smoothstep(0.0, 0.5, lift))
                             : mix(0.23, 0.31, smoothstep(0.5, 1.0, lift));
        return clamp(y, 0.12, 0.34);
    }
    float y = lift < 0.55 ? mix(0.28, S - 0.09, smoothstep(0.0, 0.55, lift))
                          : mix(S - 0.09, S + 0.015, smoothstep(0.55, 1.0, lift));
    return clamp(y, 0.12, 0.93);
}

void main()
{
    vec2 uv = v_uv;
    float d = 1.0 - uv.y;
    float t = u_time;
    float T = u_turbidity;
    float S = u_surfaceY;
    bool popup = u_baitVisualMode == 0;
    bool hover = u_wafterLowHover >= 0.5;
    float aspect = u_resolution.x / max(u_resolution.y, 1.0);

    float air = smoothstep(S, S + 0.045, uv.y);

    // Water: light at the top, deep blue below, a little mud and haze.
    vec3 col = mix(vec3(0.75, 0.9, 1.0), vec3(0.25, 0.55, 0.9), d);
    col = mix(col, vec3(0.02, 0.12, 0.35), d * d);
    col *= mix(vec3(1.0), vec3(0.92, 0.97, 1.0), 0.65 * d);
    col = mix(col, vec3(0.55, 0.50, 0.38), 0.35 * T);
    col += 0.004 * sin(8.0 * d + 0.6 * t);
    col.b += 0.03 * d;
    col.r -= 0.018 * d;
    col = mix(col, vec3(0.70, 0.78, 0.82), 0.25 * d * T);

    // Two drifting light shafts, weaker in the air.
    for (int i = 0; i < 2; ++i) {
        float fi = float(i);
        float shaftX = (i == 0 ? 0.3 : 0.6) + 0.02 * sin(0.3 * t + fi);
        float shaft = 1.0 - smoothstep(0.0, 0.08, abs(uv.x - shaftX));
        col += shaft * (0.04 - 0.025 * T) * (1.0 - d) * mix(1.0, 0.5, air);
    }

    // Caustic ripple, fading toward and above the surface.
    float caustic = sin(18.0 * uv.x + 1.2 * t) * sin(22.0 * uv.y - 0.9 * t) * 0.006 * (1.0 - d) * (1.0 - T);
    caustic *= 1.0 - 0.55 * smoothstep(S - 0.10, S + 0.04, uv.y);
    col += caustic;

    // Suspended particles; the loop bound must be constant in this GLSL version.
    int particles = int(mix(12.0, 28.0, T));
    float particleFade = 1.0 - 0.45 * smoothstep(S - 0.08, S + 0.03, uv.y);
    for (int i = 0; i < 28; ++i) {
        if (i >= particles)
            break;
        float fi = float(i);
        vec2 p = vec2(fract(hash11(fi) + 0.015 * t), fract(hash11(2.1 * fi) + 0.025 * t));
        float dist = length(vec2((uv.x - p.x) * aspect, uv.y - p.y));
        float speck = 1.0 - smoothstep(0.0, 0.012, dist);
        col += speck * mix(0.03, 0.09, d) * particleFade;
    }

    col = mix(col, vec3(0.035, 0.045, 0.055), 0.35 * air);

    // Waterline: a crisp line and a soft halo around it.
    float surfaceDist = abs(uv.y - S);
    float line = 1.0 - smoothstep(0.0, 0.006, surfaceDist);
    float halo = 1.0 - smoothstep(0.008, 0.042, surfaceDist);
    col += vec3(0.52, 0.62, 0.70) * 0.26 * line;
    col += vec3(0.07, 0.10, 0.13) * 0.085 * halo * (1.0 - line);

    // Bait placement; x distances are scaled by the aspect so the bait stays round.
    float lift = clamp(u_buoyancy, 0.0, 1.0);
    float by = baitHeight(lift, S, hover);
    float bx = (0.008 * sin(0.8 * t) + 0.004 * sin(0.23 * t)) * aspect;
    vec2 p = vec2((uv.x - 0.5) * aspect, uv.y);
    vec2 centre = vec2(bx, by);
    float radius = 0.12;

    if (popup) {
        float spot = 1.0 - smoothstep(0.0, 0.032, length(p - vec2(bx, S)));
        float closeness = 1.0 - smoothstep(0.0, 0.085, abs(S - by));
        col += vec3(0.04, 0.055, 0.065) * 0.14 * spot * closeness;
    }

    vec2 delta = (p - centre) / radius;
    float q = length(delta);
    float edge = 1.5 / (radius * max(u_resolution.y, 1.0));
    float cover = 1.0 - smoothstep(1.0 - edge, 1.0, q);
    if (q < 1.0) {
        vec3 n = vec3(delta, sqrt(max(1.0 - q * q, 0.0)));
        // Light from the upper left, toward the viewer.
        vec3 light = normalize(vec3(-0.2, 0.9, 0.5));
        float diffuse = max(dot(n, light), 0.0);
        float volume = pow(max(1.0 - q * q, 0.0), 0.6);
        vec3 bait = vec3(1.0, 0.6, 0.2) * (0.35 + 0.9 * diffuse) * volume;
        bait += vec3(1.0, 0.45, 0.15) * pow(q, 3.0) * 0.30;
        float highlight = pow(max(dot(reflect(-light, n), vec3(0.0, 0.0, 1.0)), 0.0), 18.0);
        bait += vec3(1.0, 0.65, 0.35) * highlight * 0.45;
        bait *= 1.0 + 0.12 * smoothstep(0.70, 0.88, q) * (1.0 - smoothstep(0.88, 0.97, q));
        bait *= 1.0 - 0.25 * smoothstep(0.92, 1.0, q);
        // Cork-like pores and a fine grain.
        float pores = smoothstep(0.68, 0.86, valueNoise(delta * 9.0 + vec2(3.7, 1.3)));
        bait *= 1.0 - 0.22 * pores;
        bait += (hash21(floor(uv * u_resolution)) - 0.5) * 0.035;
        bait += vec3(1.0, 0.55, 0.25) * 0.10 * (1.0 - q);
        bait *= mix(0.7, 1.0, smoothstep(-0.9, 0.3, n.y));
        col = mix(col, bait, cover);
    }

    // Soft shadow under the bait, in the water only.
    float shadow = 0.28 * (1.0 - smoothstep(0.0, 0.20, length(p - vec2(bx, by - 0.85 * radius))));
    col *= 1.0 - shadow * (1.0 - cover);

    if (popup && abs(by - S) < 0.12) {
        float reflection = 1.0 - smoothstep(0.0, 0.08, length(p - vec2(bx, by - 0.14)));
        col += vec3(0.04, 0.06, 0.08) * reflection * (1.0 - cover);
    }

    // Glass: a sheen fading out at the walls and two thin edge lines.
    float walls = smoothstep(0.0, 0.02, uv.x) * smoothstep(0.0, 0.02, 1.0 - uv.x);
    col += 0.22 * walls;
    float edgeLines = (1.0 - smoothstep(0.0, 0.01, abs(uv.x - 0.02))) + (1.0 - smoothstep(0.0, 0.01, abs(uv.x - 0.98)));
    col += 0.35 * edgeLines;

    // Darker toward the sides, except near the top.
    float side = smoothstep(0.2, 0.5, abs(uv.x - 0.5)) * (1.0 - smoothstep(0.75, 0.95, uv.y));
    col *= 1.0 - 0.18 * side;

    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
