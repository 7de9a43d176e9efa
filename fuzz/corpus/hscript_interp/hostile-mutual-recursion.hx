function a(n) return b(n);
function b(n) return a(n);
a(0);