#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
#if desktop
var a = 1;
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
#end
