function onCreate() {
 var a = [];
 for (i in 0...100000) a = [a];
 var o = {};
 for (i in 0...100000) o = {next: o};
 return 1;
}
