#pragma once

// The functions of page.js, as the program calls them. Elements are named by the numbers
// trasol_page_create hands out; strings are UTF-8, and those returned are the caller's to free().

extern "C" {

int trasol_page_root();
int trasol_page_create(const char* tag);
void trasol_page_release(int element);
void trasol_page_append(int parent, int child);
void trasol_page_remove(int element);
void trasol_page_set_attribute(int element, const char* name, const char* value);
void trasol_page_remove_attribute(int element, const char* name);
void trasol_page_set_style(int element, const char* property, const char* value);
void trasol_page_set_text(int element, const char* text);
char* trasol_page_text(int element);
char* trasol_page_value(int element);
void trasol_page_set_value(int element, const char* text);
char* trasol_page_selected_text(int element);
int trasol_page_checked(int element);
void trasol_page_set_checked(int element, int checked);
void trasol_page_focus(int element, int selectAll);
int trasol_page_focused();
int trasol_page_contains(int outer, int inner);
void trasol_page_listen(int element, const char* type, const char* key, int listener);
void trasol_page_listen_pointer(int canvas, int press, int move, int release, int hover);
void trasol_page_listen_resize(int grip, int client, int minWidth, int minHeight, int resized);
// What the event being handled carries: a point, a path.
void trasol_page_event_point(int* x, int* y);
char* trasol_page_event_path();
// Files: dropped on the page, routed to the topmost window that takes them; chosen in the browser's chooser.
void trasol_page_route_file_drops();
void trasol_page_accept_file_drops(int frame, int listener);
void trasol_page_choose_file(const char* accept, int chosen, int cancelled);
void trasol_page_break_lines_on_ctrl_enter(int element);
void trasol_page_keep_tab_inside(int element);
// Windows: a frame over its backdrop, put on top of the page's windows and taken away again.
void trasol_page_open_window(int backdrop, int frame, const char* caption);
void trasol_page_close_window(int backdrop, int frame);
int trasol_page_show_picture(int element, int picture, int width, int height);
void trasol_page_set_icon(int picture);

void trasol_canvas_clear(int canvas);
void trasol_canvas_fill(int canvas, unsigned colour, const int* runs, int count);
void trasol_canvas_text(int canvas, int x, int y, int tenths, double pixels, int weight, double ascent,
                        unsigned colour, const char* text);

void trasol_page_download(const char* name, const char* bytes, int size);
void trasol_page_print(int canvas, const char* documentName);

// Shows that the program has ended, with a way to start it again.
void trasol_page_end();

// Has `listener` heard once `milliseconds` have passed, unless it is asked for again before: then the wait
// starts anew.
void trasol_page_hear_after(int listener, int milliseconds);

// Suspends the program until a listener hears an event; returns the listener's number.
int trasol_page_wait();

}  // extern "C"
