#pragma header
uniform vec3 r;
uniform vec3 g;
uniform vec3 b;
uniform float mult;

void main() {
    vec4 color = flixel_texture2D(bitmap, openfl_TextureCoordv);
    if (!hasTransform || color.a == 0.0 || mult == 0.0) {
        gl_FragColor = color;
        return;
    }
    vec4 recolored = vec4(min(color.r * r + color.g * g + color.b * b, vec3(1.0)), color.a);
    color = mix(color, recolored, mult);
    gl_FragColor = color.a > 0.0 ? color : vec4(0.0);
}
