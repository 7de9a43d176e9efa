#pragma header
uniform float amount;
uniform vec2 offset;
void main() {
   