import flixel.FlxG;
var count:Int = 0;
function onCreate() {
  for (i in 0...4) count += i * 2;
  var m = ["a" => 1, "b" => 2];
  var f = (x:Float) -> x / 2;
  if (count > 3 && !false) trace('n=' + count) else trace("none");
  return switch (count) { case 0: 'zero'; case 1 | 2: 'few'; default: 'many'; };
}
