#define N N
#define M (M + 1)
uniform float a[N];
uniform float b[M];
