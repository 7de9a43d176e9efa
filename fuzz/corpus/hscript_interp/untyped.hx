var a = [for (i in 0...3) if (i % 2 == 0) i];
var s = 'interp ${a.length} and $a';
var o = {x: 1, y: a?.length ?? 0};
new FlxSprite(0, 0).makeGraphic(10, 10, 0xFF00FF00);
cast(o, Dynamic);
