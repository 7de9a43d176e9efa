#pragma header
uniform bool on;
uniform float amt;

vec4 at(vec2 c) { return flixel_texture2D(bitmap, c); }

void main() {
    vec2 c = openfl_TextureCoordv;
    vec4 base = at(c);
    if (!on) {
        gl_FragColor = vec4(base.rgb, 1.0) * base.a;
        return;
    }
    float s = 1.0 / 512.0;
    vec4 sum = 0.20 * base;
    sum += 0.11 * (at(c + vec2(s, 0.0)) + at(c - vec2(s, 0.0)) + at(c + vec2(0.0, s)) + at(c - vec2(0.0, s)));
    sum += 0.07 * (at(c + vec2(s, s)) + at(c + vec2(-s, s)) + at(c + vec2(s, -s)) + at(c + vec2(-s, -s)));
    sum += 0.02 * (at(c + vec2(2.0 * s, 0.0)) + at(c - vec2(2.0 * s, 0.0)) + at(c + vec2(0.0, 2.0 * s)) + at(c - vec2(0.0, 2.0 * s)));
    gl_FragColor = (sum * amt + base) * base.a;
}
