#pragma once
// The one switch between a build with threads and one without (the browser build): 1 where a
// second thread can be started, 0 where it cannot. The build defines it to 0 for a target
// without threads; code that would start a thread asks this at compile time.

#ifndef VELLUM_THREADS
#define VELLUM_THREADS 1
#endif
