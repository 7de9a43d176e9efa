function onUpdate(elapsed) { while (true) {} }
function onBeatHit() { onBeatHit(); }
function fib(n) return n < 2 ? n : fib(n - 1) + fib(n - 2);
function caught() { while (true) try { while (true) {} } catch (e:Dynamic) {} }
var s = "x";
do { s += s; } while (s.length < 4096);
fib(40);
