var a = 1e308 * 10;
var b = 0x7FFFFFFFFFFFFFFF;
var c = 99999999999999999999999999999999;
var d = -2147483648 % -1;
var e = 1 << 4000;
var f = 1e-400;
var g = 2147483647 + 1;
