#pragma header
uniform vec3 uTime;
uniform bool awesomeOutline;

vec3 rgb2hsv(vec3 c) {
    vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = c.b > c.g ? vec4(c.bg, K.wz) : vec4(c.gb, K.xy);
    vec4 q = p.x > c.r ? vec4(p.xyw, c.r) : vec4(c.r, p.yzx);
    float d = q.x - min(q.w, q.y);
    float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsv2rgb(vec3 c) {
    vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
    vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
    return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}

void main() {
    vec2 c = openfl_TextureCoordv;
    vec4 color = flixel_texture2D(bitmap, c);
    vec3 hsv = rgb2hsv(color.rgb);
    hsv.x += uTime.x;
    hsv.y = clamp(hsv.y + uTime.y, 0.0, 1.0);
    hsv.z *= 1.0 + uTime.z;
    color.rgb = hsv2rgb(hsv);
    if (awesomeOutline && color.a <= 0.5) {
        float w = 3.0 / openfl_TextureSize.x;
        float h = 3.0 / openfl_TextureSize.y;
        if (flixel_texture2D(bitmap, c + vec2(w, 0.0)).a != 0.0 || flixel_texture2D(bitmap, c - vec2(w, 0.0)).a != 0.0 ||
            flixel_texture2D(bitmap, c + vec2(0.0, h)).a != 0.0 || flixel_texture2D(bitmap, c - vec2(0.0, h)).a != 0.0)
            color = vec4(1.0);
    }
    gl_FragColor = color;
}
