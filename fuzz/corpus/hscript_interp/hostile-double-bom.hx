﻿function onCreate() {
  var x = 1;
  trace('a' + x);
}
