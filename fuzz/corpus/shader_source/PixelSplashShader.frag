#pragma header
uniform vec3 r;
uniform vec3 g;
uniform vec3 b;
uniform float mult;
uniform vec2 uBlocksize;

void main() {
    vec2 blocks = openfl_TextureSize / uBlocksize;
    vec4 color = flixel_texture2D(bitmap, floor(openfl_TextureCoordv * blocks) / blocks);
    if (!hasTransform) {
        gl_FragColor = color;
        return;
    }
    if (color.a == 0.0 || mult == 0.0) {
        gl_FragColor = color * openfl_Alphav;
        return;
    }
    vec4 recolored = vec4(min(color.r * r + color.g * g + color.b * b, vec3(1.0)), color.a);
    color = mix(color, recolored, mult);
    gl_FragColor = color.a > 0.0 ? color : vec4(0.0);
}
