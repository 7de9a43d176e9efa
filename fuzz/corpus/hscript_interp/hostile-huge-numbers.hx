var a = [1e999, -1e999, 1e308, -1e308, 4.9e-324, 1e-400, NaN, Infinity, nan, inf, -0, 2147483648, -2147483649, 4294967296, 9223372036854775808, 18446744073709551616, 0x7fffffffffffffff, 123456789012345678901234567890123456789];
var b = 1e999 / 0 * -1e999 % 0;
var c = 0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff;