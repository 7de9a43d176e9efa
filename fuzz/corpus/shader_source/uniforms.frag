uniform /* a comment */ float a; // uniform float b;
uniform lowp vec4 c[2 + 1];
#define N 3
uniform float d[N];
