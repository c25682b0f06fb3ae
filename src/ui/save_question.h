#pragma once

// What the user answers when a line with unsaved changes is about to be given up: save it first, give
// the changes up, or keep working on it (Anuluj, Esc, the close box).
enum class SaveAnswer { Save, Discard, Cancel };

SaveAnswer AskToSaveChanges();
