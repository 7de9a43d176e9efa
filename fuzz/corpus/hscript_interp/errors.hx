var x = ;
function (a, { 
try { throw 'e'; } catch (e:Dynamic) { x = e; } while (x < 3) do x++ while (false);
