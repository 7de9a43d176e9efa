var x = later(); function later() return x;
var y = z; var z = y;