#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
#ifdef A
uniform float x;
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
