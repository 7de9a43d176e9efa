class Foo extends Bar {
  public var x:Int = 1;
  static function make():Foo { return new Foo(); }
  override function update(elapsed:Float) { super.update(elapsed); x++; }
}
#if desktop
var d = true;
#elseif (ver >= "1.0")
var d = 2;
#else
var d = null;
#end
