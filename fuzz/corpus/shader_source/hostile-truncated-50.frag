#pragma header
uniform float amount;
uniform vec2 