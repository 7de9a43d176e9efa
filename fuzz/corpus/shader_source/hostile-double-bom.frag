﻿#pragma header
uniform float amount;
uniform vec2 offset;
void main() {
    gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv) * amount;
}
