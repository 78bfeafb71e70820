// A link-time stand-in of libkalvo.so: the entry points the command-line host calls, with
// empty bodies. The program is linked against it only to take its soname, the path of the
// real library relative to the program, as the name of its dependency; the stand-in is
// never loaded.

#include "kalvo.h"

void kalvo_set_host(const kalvo_host*) {}
void kalvo_set_rich_text(const char*) {}
void RUVOZ(int32_t, const char*, const char*, const char*, const char*, const char*) {}
void VIDIVED(int32_t, const char*, const char*, const char*, const char*, const char*,
             const int64_t*) {}
int kalvo_set_paths(const char*, const char*, const char*) { return 0; }
int kalvo_convert_drawing(const char*) { return 0; }
int kalvo_append_drawing(const char*, const char*, const char*) { return 0; }
int kalvo_wrap_file_as_drawing(const char*, const char*, const char*) { return 0; }
int kalvo_drawing_to_metafile(const char*, const char*, int, int) { return 0; }
int kalvo_start_program(int, const char*, const char*, const char*, const char*, const char*) {
    return 0;
}
int kalvo_run_command(const char*) { return 0; }
int kalvo_clear_temp_files(void) { return 0; }
int kalvo_delete_matching_files(const char*, const char*) { return 0; }
int kalvo_files_left(void) { return 0; }
void kalvo_make_time_stamp(char*) {}
void kalvo_sibling_product_present(int*) {}
int kalvo_read_host_setting(const char*, const char*, char*) { return 0; }
int kalvo_screen_set_metrics(int, int, const char*, const char*) { return 0; }
int kalvo_screen_show_page(const char*, const char*) { return 0; }
int kalvo_screen_write_png(const char*) { return 0; }
size_t kalvo_screen_ansi(char*, size_t) { return 0; }
void kalvo_screen_quit(void) {}
int kalvo_screen_quit_requested(void) { return 0; }
void kalvo_screen_close(void) {}
int kalvo_print_report(const char*, const char*, const kalvo_print_options*) { return 0; }
void kalvo_cancel_print(void) {}
int kalvo_preview_load(const char*) { return 0; }
int kalvo_preview_draw_sheet(int, const char*, int, int) { return 0; }
int kalvo_preview_copy_sheet(int) { return 0; }
void kalvo_set_clipboard_file(const char*) {}
int kalvo_plain_report(const char*, const char*) { return 0; }
int kalvo_plain_report_for_run(void) { return 0; }
int kalvo_plain_report_copy(const char*, const char*) { return 0; }
void kalvo_append_report(const char*, const char*) {}
void kalvo_finish_printing(const char*, const char*, int) {}
int kalvo_preview_select(int, int, int, int) { return 1; }
int kalvo_copy_selection(int) { return 1; }
