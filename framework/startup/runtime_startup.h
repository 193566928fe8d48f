// The runtime's side of a program run: initialise (Qt gets only the program's name),
// declare the framework version, the framework's class and plug-in start-up, start the
// framework with the routine that opens the default window, run the event loop, run
// the finalisers, and shut down with the exit code.
#pragma once

#include "framework/text/string.h"

namespace fw {

// What the framework learns of the program at start.
struct ProgramIdentity {
  // Qt's name for the program: the application name and the X11 window class.
  String name;
  // Where an installation keeps the program's files, relative to the program's folder;
  // the picture store looks there after the program's own folder.
  String dataFolder;
};

// Readies the runtime and Qt. The command line is kept for the program, never given
// to Qt, so that no Qt option on it can change the window. Raises RuntimeException
// when there is no display to show windows on.
int RuntimeInit(void* instance, void* previousInstance, const String& commandLine, int showMode,
                const ProgramIdentity& program);
String RuntimeCommandLine();

void RuntimeDeclareFrameworkVersion(double version);
double RuntimeFrameworkVersion();

// Registers the framework's own classes.
void RuntimeInitExternalClasses();
// Binds the framework's plug-in libraries; this build has none.
void InitPluginEntrypoints();

using OpenDefaultWindowRoutine = void (*)();
// Starts the framework: raises the application's Open event, then calls the routine
// that opens the default window. An exception out of the routine passes to the caller.
void RunFrameworkInitialization(OpenDefaultWindowRoutine openDefaultWindow);

// The event loop; returns when the application quits.
void RuntimeRun();

// Shuts the runtime down after the finalisers: closes the open windows, releases the
// application object, deletes the widgets of every released window, then Qt. Returns
// the exit code: 0 after the event loop has run, 1 when start-up failed before it.
int RuntimeExit();

}  // namespace fw
