#pragma header
uniform sampler2D sourceBitmap;
uniform vec4 uColor;
uniform int inner;
uniform int knockout;
void main(void) {
    float g = texture2D(bitmap, openfl_TextureCoordv).a;
    vec4 src = texture2D(sourceBitmap, openfl_TextureCoordv);
    if (inner == 0) {
        vec4 glow = vec4(uColor.rgb, 1.0) * g * uColor.a * (1.0 - src.a);
        gl_FragColor = knockout != 0 ? glow : src + glow;
    } else {
        float amount = (1.0 - g) * src.a * uColor.a;
        gl_FragColor = knockout != 0 ? vec4(uColor.rgb, 1.0) * amount : vec4(src.rgb * (1.0 - amount) + uColor.rgb * amount, src.a);
    }
}
