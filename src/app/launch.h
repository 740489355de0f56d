#pragma once

namespace app {

// Everything start-up does before the event loop runs: the shared state is
// set up and the main window is built, hidden.
void launch();

// The application's open event: prepares the data folder and database file,
// lists every team and shows the "Team Manager" window.
void Event_Open();

} // namespace app
