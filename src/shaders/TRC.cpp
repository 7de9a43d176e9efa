/*
 * Holds the fragment program of the screen effect and repeats its curvature on the CPU, so that a
 * point on the screen can be mapped to the point of the picture shown there. The two versions of
 * the curve use the same constants and must be changed together.
 */
#include "shaders/TRC.h"

#include <cmath>

namespace shaders {

// The text is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::string& TRC::fragmentSource() {
    static const std::string s = R"(#pragma header
uniform float iTime;

vec2 curve(vec2 uv) {
    uv = (uv - 0.5) * 2.0 * 1.1;
    uv.x *= 1.0 + pow(abs(uv.y) / 5.0, 2.0);
    uv.y *= 1.0 + pow(abs(uv.x) / 4.0, 2.0);
    uv = uv / 2.0 + 0.5;
    return uv * 0.92 + 0.04;
}

// A sample with a horizontal jitter that sweeps down the screen every four seconds.
vec4 jittered(vec2 p) {
    float t = iTime;
    float band = 1.0 / (1.0 + 20.0 * (p.y - fract(t / 4.0)) * (p.y - fract(t / 4.0)));
    float gate = sin(t + 4.0 * cos(4.0 * t)) >= 0.3 ? 1.0 : 0.0;
    p.x += (sin(10.0 * p.y + t) / 50.0) * gate * (1.0 + cos(80.0 * t)) * band * 0.2;
    return texture2D(bitmap, p);
}

float corner(vec2 p) {
    return fract(sin(p.x * 15.5151 + p.y * 42.2561) * 12341.14122 * sin(iTime * 0.03));
}

float valueNoise(vec2 q) {
    vec2 i = floor(q);
    vec2 f = fract(q);
    float a = corner(i);
    float b = corner(i + vec2(1.0, 0.0));
    float c = corner(i + vec2(0.0, 1.0));
    float d = corner(i + vec2(1.0, 1.0));
    vec2 s = smoothstep(0.0, 1.0, f);
    return mix(a, b, s.x) + (c - a) * s.y * (1.0 - s.x) + (d - b) * s.x * s.y;
}

void main() {
    float t = iTime;
    vec2 d = curve(openfl_TextureCoordv);
    if (d.x < 0.0 || d.x > 1.0 || d.y < 0.0 || d.y > 1.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec4 color = jittered(d);
    color.r = jittered(d + vec2(0.001, 0.001)).r + 0.05;
    color.g = jittered(d + vec2(0.0, -0.002)).g + 0.05;
    color.b = jittered(d + vec2(-0.002, 0.0)).b + 0.05;
    color.r += 0.08 * jittered(d + vec2(0.001, 0.001) + 0.75 * vec2(0.025, -0.027)).r;
    color.g += 0.05 * jittered(d + vec2(0.0, -0.002) + 0.75 * vec2(-0.022, -0.02)).g;
    color.b += 0.08 * jittered(d + vec2(-0.002, 0.0) + 0.75 * vec2(-0.02, -0.018)).b;
    color = clamp(0.6 * color + 0.4 * color * color, 0.0, 1.0);
    float k = 3.0 + 0.3 * sin(t + 5.0 * cos(5.0 * t));
    color *= (1.0 - k * (d.y - 0.5) * (d.y - 0.5)) * (1.0 - k * (d.x - 0.5) * (d.x - 0.5));
    float n = valueNoise(d * 75.0);
    gl_FragColor = mix(color, vec4(n), 0.025);
}
)";
    return s;
}

TRC::TRC() : FlxShader(fragmentSource(), "") {}

// As `curve` in the fragment stage; it is symmetric about the middle, so it holds whichever
// way up the picture is.
void TRC::sourcePoint(double& u, double& v) const {
    // The middle (0.5, 0.5) maps to itself. The corner (1, 1) becomes x = 1.1 * 1.0484 = 1.153 and
    // y = 1.1 * 1.083 = 1.191, then about (1.030, 1.048): outside 0 to 1, where the shader draws
    // nothing. Results are not clamped here, so callers can see such points.
    double x = (u - 0.5) * 2 * 1.1, y = (v - 0.5) * 2 * 1.1;
    x *= 1 + std::pow(std::fabs(y) / 5, 2);
    // This uses the x already bent above, as the shader does; swapping the two lines would give
    // another curve.
    y *= 1 + std::pow(std::fabs(x) / 4, 2);
    u = (x / 2 + 0.5) * 0.92 + 0.04;
    v = (y / 2 + 0.5) * 0.92 + 0.04;
}

}  // namespace shaders

LUMEN_CLASS(shaders::TRC, "shaders.TRC", flixel::system::FlxAssets::FlxShader) {
    b.constructor<>();
}
