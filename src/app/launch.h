#pragma once

namespace app {

// Everything start-up does before the event loop runs: the shared state is
// set up, and the windows keep a light palette whatever the desktop's theme.
void launch();

// The application's open event: prepares the data folder and database file,
// lists every team and shows the "Team Manager" window. Once that window is
// on screen, the main window is built, hidden (mainWindow() builds it at
// once when anything needs it sooner).
void Event_Open();

} // namespace app
