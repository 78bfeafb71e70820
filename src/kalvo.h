/* KALVO engine: the C interface of libkalvo.so.
 *
 * A host loads the library, hands over its services once with kalvo_set_host and then
 * calls RUVOZ (or VIDIVED) once per run. Every callback is optional: a null pointer gets
 * the engine's silent default (log lines dropped, no data folder, edition 1998, ...).
 * All calls happen on the host's thread, inside the entry call. How a run ended reaches
 * the host through run_ended (a reason code), never through the text of a message.
 *
 * Threads: the library holds one engine, and the entry points (RUVOZ, VIDIVED,
 * kalvo_set_host) serialise their callers: a call made while another is in hand waits
 * until that one returns. A callback must therefore not call an entry point itself.
 */
#ifndef KALVO_H
#define KALVO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KALVO_HOST_ABI 2

/* How a run ended, as run_ended reports it. */
#define KALVO_RUN_DONE 0            /* the run went through to its end */
#define KALVO_RUN_INPUT_REFUSED 1   /* the job could not run: input refused or insufficient */
#define KALVO_RUN_FILE_NOT_OPENED 2 /* the job could not run: a file could not be opened */
#define KALVO_RUN_INTERNAL_ERROR 3  /* a fault inside the engine ended the run early */
#define KALVO_RUN_FILE_FAILED 4     /* a file of the run (a work file, the results file, the
                                       report) could not be made or written whole: the run's
                                       results are not complete and its report is removed */
#define KALVO_RUN_BELOW_DESIGN_PRESSURE 5 /* the run went through to its end, but the MAWP of
                                       a side (its lowest, at the design temperature) is below
                                       the side's design pressure: the unit as designed cannot
                                       carry it (the run's messages name the side, its MAWP
                                       and the part that governs it) */

typedef struct kalvo_host {
    /* KALVO_HOST_ABI (2). A table of version 1, or 0 (a zero-initialised table), is
     * read as version 1: every service up to write_message, without run_ended. A table
     * of any other version is refused and the defaults stay. */
    int abi_version;
    /* Passed back as the first argument of every callback. */
    void* user;

    /* One line of the run's status log (level 1, some steps 2 or 3). The text is not
     * NUL-terminated; len is its length. */
    void (*status_log)(void* user, int64_t level, const char* text, size_t len);
    /* The host's one-line text display (at most 80 characters, NUL-terminated). */
    void (*text_line)(void* user, const char* text);
    /* The input phase ended on a fatal message; the engine goes on to the end step. */
    void (*input_fatal)(void* user);
    /* Called once after the output section. */
    void (*output_done)(void* user);
    /* A file could not be opened, or a file of the run could not be written whole; path is
     * its full path (NUL-terminated, len characters). */
    void (*file_open_failed)(void* user, const char* path, size_t len);
    /* Writes the host's data folder into buf (at most size characters, no terminator
     * needed) and returns the number of characters written; 0 for none. */
    int64_t (*data_path)(void* user, char* buf, int64_t size);
    /* Writes an alternative work folder into buf and returns its length (0: none). */
    int64_t (*work_folder)(void* user, char* buf, int64_t size);
    /* Design-code edition year (1998 or later); non-zero also allows the ASME
     * material library. */
    int64_t (*edition)(void* user);
    /* Host word stored by the calculation driver. */
    int64_t (*host_word)(void* user);
    /* Trace level 1 to 9 requested by a "TRACE=" option line of the job. */
    void (*trace_level)(void* user, int64_t level);
    /* Progress messages of the run (message bridge). */
    void (*write_message)(void* user, const char* text);

    /* Version 2: called once at the end of every run, with a KALVO_RUN_ reason code. */
    void (*run_ended)(void* user, int reason);
} kalvo_host;

/* Hands over the host's services (copied). A null pointer restores the defaults. */
void kalvo_set_host(const kalvo_host* host);

/* Has the detailed report written as a rich-text (RTF) document at this path instead of
 * the plain report file: the document is made afresh by each run that writes a report and
 * is a complete document after every page. NULL or an empty string turns it off. The
 * setting lasts until it is changed, like the host's services. */
void kalvo_set_rich_text(const char* document);

/* Runs one job. hwnd: host window handle; install: installation folder ending with a
 * separator; job: path of the job input file, which is read (only read) under exactly
 * this name; mode: run-mode text ("batch", "/BR", ...); run_id: up to six letters,
 * digits, '_' or '-' naming scratch files (anything else is refused: the job does not
 * run, file_open_failed is called and run_ended says KALVO_RUN_FILE_NOT_OPENED);
 * results: results file path. */
void RUVOZ(int32_t hwnd, const char* install, const char* job, const char* mode,
           const char* run_id, const char* results);

/* As RUVOZ, with a pointer to the 64-bit tube layout handle of the host. */
void VIDIVED(int32_t hwnd, const char* install, const char* job, const char* mode,
             const char* run_id, const char* results, const int64_t* layout_handle);

/* Host utilities. They take the engine as the entry points do (one caller at a time) and
 * work in the folders that the last entry call or kalvo_set_paths set up; no run calls
 * them. Each returns one of these codes; what went wrong is in the status log, and the
 * failures of the memory, create and write kind also on the text line. */
#define KALVO_UTIL_DONE 0     /* done: the paths set, the drawing written */
#define KALVO_UTIL_NOTHING 1  /* no drawing in the source, or no source: nothing written */
#define KALVO_UTIL_REFUSED 2  /* a name, path, run identifier or source refused: nothing done */
#define KALVO_UTIL_FAILED 3   /* out of memory, or the target could not be made or written */

/* Sets the folders as an entry call does, without a run: install and job as for RUVOZ
 * (the job's folder is the work folder of the utilities), run_id as for RUVOZ. */
int kalvo_set_paths(const char* install, const char* job, const char* run_id);

/* Drawing files. Every name is a file of the work folder: a name with a folder separator
 * ("/", "\" or ":") or ".." is refused. Binary drawing files (VFD) hold drawings back to
 * back, each a 104-byte header (tag "VFD2.0", an 80-byte title of at most 79 characters,
 * record count, data size, two extents), 25-byte records and a data block; little-endian.
 * kalvo_convert_drawing: drawing command file NAME (".VMD" added when the whole path has
 * no ".") written as NAME with the extension ".VFD", made afresh (NAME.VFD itself is
 * refused: it would keep its first drawing alone).
 * kalvo_append_drawing: drawing 1 of SOURCE (VMD or VFD, by its extension) appended with
 * TITLE (cut to 79 characters) to the binary drawing file TARGET, made when missing.
 * kalvo_wrap_file_as_drawing: the bytes of SOURCE (at most 2147483647) appended to TARGET
 * as one drawing of one "M" record, extents 1.0 and 1.0; nothing on the text line. */
int kalvo_convert_drawing(const char* name);
int kalvo_append_drawing(const char* source, const char* target, const char* title);
int kalvo_wrap_file_as_drawing(const char* source, const char* target, const char* title);

/* kalvo_drawing_to_metafile: drawing 1 of DRAWING (VMD or VFD) drawn into a Windows
 * metafile, window extent WIDTH x HEIGHT, and saved as the placeable metafile METAFILE: a
 * frame 9800 units wide at 1000 units to the inch, trunc((EY - 1000) / EX x 9800) high,
 * with EX, EY the drawing's extents in thousandths of its units. KALVO_UTIL_NOTHING when
 * the drawing does not load; KALVO_UTIL_REFUSED (with a status-log line) for an extent
 * below one thousandth or a frame height outside 1 to 32767. */
int kalvo_drawing_to_metafile(const char* drawing, const char* metafile, int width, int height);

/* Programs and commands. kalvo_start_program: the program NAME of the installation folder
 * started with posix_spawn (no search of the command path; NAME with a folder separator,
 * ":" or ".." is refused), argument 0 its path, then A1 to A4 up to the first that is NULL
 * or begins with a blank (pass " " for an argument not wanted). MODE: 0 wait, the exit
 * status (-1 when it ended on a signal); 1 or 3 do not wait, the process id; 4 detached (a
 * session of its own, standard streams on /dev/null), the process id; 2 the program
 * replaces the calling process (returns only on failure). -1 when it could not start.
 * A program not waited for is the host's child: the host reaps it (waitpid).
 * kalvo_run_command: "/bin/sh -c LINE" started without waiting (the shell is the host's
 * child as above); 33 when started, 2 when not. */
int kalvo_start_program(int mode, const char* name, const char* a1, const char* a2,
                        const char* a3, const char* a4);
int kalvo_run_command(const char* line);

/* Temporary files; only regular files are deleted, never a folder or a symbolic link.
 * kalvo_clear_temp_files: output_done is called first; then the run's files are deleted:
 * in the temporary folder RUNID + two-digit unit + ".TMP" (also with RUNID blank-padded to
 * six characters, as the scratch files are named), RUNID + ".VQX" and RUNID + ".VMB"; in
 * the work folder RUNID + ".XML". Other runs' files are kept, also those whose identifier
 * begins with this one. Returns the number of files deleted; with no run identifier set
 * up nothing is deleted and the status log says so (0).
 * kalvo_delete_matching_files: in FOLDER, which must be the temporary or the work folder
 * of the path set-up (NULL or "" for the temporary folder), every file whose name matches
 * PATTERN ("*" and "?" wildcards, letters of either case), with "*.TMP" added when neither
 * FOLDER nor PATTERN holds a "."; a PATTERN with a folder separator, ":" or ".." deletes
 * nothing. Returns the number of files deleted, -1 when refused. */
int kalvo_clear_temp_files(void);
int kalvo_delete_matching_files(const char* folder, const char* pattern);
/* kalvo_files_left: after kalvo_clear_temp_files or kalvo_delete_matching_files, the number
 * of the files it was to delete that it could not delete (a folder the process may not
 * write), or -1 when it could not read a folder; 0 when every one went. The status log
 * names the folder and the reason. */
int kalvo_files_left(void);

/* Writes the lowest 24 bits of the current time (seconds since 1970) as six upper-case
 * hexadecimal digits and a NUL into BUFFER (at least 7 characters). */
void kalvo_make_time_stamp(char* buffer);

/* The registry questions. This platform has no registry: kalvo_sibling_product_present
 * always sets *OUT to 1 (the sibling product is not installed), and
 * kalvo_read_host_setting always returns 0 (not read) and writes nothing to BUFFER. */
void kalvo_sibling_product_present(int* out);
int kalvo_read_host_setting(const char* section, const char* value_name, char* buffer);

/* The most pixels of an image the library makes (the screen's, the preview window's): 100
 * megapixels, some 400 MB of memory at 4 bytes a pixel. A larger image is not made. */
#define KALVO_MOST_IMAGE_PIXELS 100000000LL

/* The text screen: 80 columns by 25 rows of report text drawn on an image of the host's
 * client size (the window's canvas), with a terminal view of the same screen.
 * kalvo_screen_set_metrics: the client size in pixels (at least 80 x 25, each at most 32767,
 * at most KALVO_MOST_IMAGE_PIXELS in all) and the face names
 * of the text font and of the field font (NULL: "Arial"; the field font is bold), both one
 * cell high; a white image of that size is made. KALVO_UTIL_REFUSED for another size,
 * KALVO_UTIL_FAILED when the image cannot be made (the status log says why: the drawing
 * library, libkalvo_drawing.so in the folder of this library, which is opened the first
 * time a drawing is asked for, may be missing).
 * kalvo_screen_show_page: the report page KEY ("V_RL0001") of the installation of the last
 * path set-up, in the report language or else in English, filled from VALUE_LINE (fields
 * ended by byte 3, the line by byte 25; NULL or "" for none) and shown on the screen with
 * its pictures. KALVO_UTIL_NOTHING when no language has the page.
 * kalvo_screen_write_png: the image as drawn so far written to PATH as a PNG file;
 * KALVO_UTIL_NOTHING without an image (no metrics set), KALVO_UTIL_FAILED when not written.
 * kalvo_screen_ansi: the terminal view (each cell in its colours as 24-bit colour escape
 * sequences, code page 437 as UTF-8, each row reset and ended by a line feed) written into
 * BUFFER, NUL-terminated and cut to SIZE - 1 bytes; returns the length of the whole view
 * (call with SIZE 0 to learn it).
 * kalvo_screen_quit: the screen's request that the host end; the library never ends its
 * host's process. kalvo_screen_quit_requested: 1 once it has been asked, else 0.
 * kalvo_screen_close: the screen image, the preview's window image and its selection
 * dropped and the drawing libraries' process-wide caches (cairo, fontconfig) released; call it when the host is done with the screen (or
 * with printing) and draws nothing else. */
int kalvo_screen_set_metrics(int width, int height, const char* text_face, const char* field_face);
int kalvo_screen_show_page(const char* key, const char* value_line);
int kalvo_screen_write_png(const char* path);
size_t kalvo_screen_ansi(char* buffer, size_t size);
void kalvo_screen_quit(void);
int kalvo_screen_quit_requested(void);
void kalvo_screen_close(void);

/* Printing the plain report file (REPORT, "<run id>.VMO") to a PDF document: each report
 * page laid out as on the text screen (a page of more than 61 lines goes on on the next
 * printed page under its heading marked "(continued)"; the report's component and section
 * marker lines are not printed), one, two or four to a sheet as the [Print Format]
 * Output setting of VMORSCRN.INI in the installation says ("1 per 1", "2 per 1",
 * "4 per 1"); A4 or Letter sheets (landscape for two to a sheet), 600 units to the inch,
 * titled "VMOR Output". PDF NULL or "": REPORT's path with ".pdf" in place of its
 * extension. OPTIONS NULL: the whole report once on A4. Without use_default the page range
 * (pages counted as printed) and the copies are those of the options; fewer than 1 copy or
 * a first page above the last is refused ("Incorrect setup for the printer."). Messages go
 * to the host's text line and the status log, titled "Print". A PDF with no report page is
 * not kept. Returns 0, or -1 when the PDF could not be written whole (a full disk): it is
 * then not kept either; -2 when the print would make more than 10000 pages (the report's
 * pages of the range times the copies): nothing is made, and the status log says so; -3
 * when the print was cancelled.
 * kalvo_cancel_print: asks the print in hand to stop (any thread, a signal handler too):
 * the page being drawn is the last, "Print job has been canceled by user." is said once and
 * the PDF is aborted: it is deleted, as a cut one is, and kalvo_print_report returns -3. */
typedef struct kalvo_print_options {
    int use_default;  /* 1: the whole report once, the fields below but paper unused */
    int first_page, last_page;
    int copies;
    int paper; /* 0 A4, 1 Letter */
} kalvo_print_options;
int kalvo_print_report(const char* report, const char* pdf, const kalvo_print_options* options);
void kalvo_cancel_print(void);

/* The report page preview: REPORT read whole into a store of at most 100 pages, read as
 * printing reads it (the same pages; a "[Page break]" line followed by empty pages so that
 * the next page begins a sheet), laid out one, two or four to a sheet as for printing.
 * kalvo_preview_load: 1 when a page was stored, else 0 (a missing report: "File not found"
 * in the status log). kalvo_preview_draw_sheet: sheet SHEET (from 0) drawn into a white,
 * outlined window of WIDTH x HEIGHT pixels saved as the PNG file PNG; 0, or -1 when the
 * image cannot be made (also one of more than KALVO_MOST_IMAGE_PIXELS). A sheet below 0 or beyond the pages read draws a white window,
 * says so in the status log and returns 1. kalvo_preview_copy_sheet: the sheet as an SVG picture of
 * 14960 x 19964 units written to the clipboard file; 0, or -1 (nothing written) for a sheet
 * not in the store or a file that cannot be written. kalvo_set_clipboard_file: the file that
 * stands for the clipboard (NULL or "": the work folder's CLIPBOARD.svg or .png).
 * Report copies: kalvo_plain_report writes the plain copy of SOURCE to DESTINATION (each
 * line's text before its first TAB; picture references, "[Page break]" lines and the report's
 * page-break, component and section marker lines left out):
 * 0, also for a missing source (an empty copy), or -1 when the destination cannot be
 * written. kalvo_plain_report_for_run: the run's "<job folder><run id>.VMO" to
 * "<job folder><job name>.VMX". kalvo_plain_report_copy: output_done first; 0 without
 * writing for an empty base or a missing SOURCE_BASE.VMO, else SOURCE_BASE.VMO to
 * DESTINATION_BASE.VMX. kalvo_append_report: SOURCE appended to DESTINATION unless both
 * name the same file; a destination that does not exist yet loses its ".VFD" file first.
 * kalvo_finish_printing: output_done; when both bases are given and SOURCE_BASE.VMO exists,
 * appended to DESTINATION_BASE.VMO (with APPEND) and the print fonts released.
 * kalvo_preview_select: the area (pixels, right and bottom excluded) of the window drawn
 * last becomes the selection; 0, or 1 without a window or for an area not inside it.
 * kalvo_copy_selection: the selection to the clipboard file: AS_BITMAP a PNG image of the
 * area (the selection is then gone), else an SVG picture of the area's size; 0, 1 when
 * nothing is selected, -1 when the file cannot be written. */
int kalvo_preview_load(const char* report);
int kalvo_preview_draw_sheet(int sheet, const char* png, int width, int height);
int kalvo_preview_copy_sheet(int sheet);
void kalvo_set_clipboard_file(const char* path);
int kalvo_plain_report(const char* source, const char* destination);
int kalvo_plain_report_for_run(void);
int kalvo_plain_report_copy(const char* destination_base, const char* source_base);
void kalvo_append_report(const char* source, const char* destination);
void kalvo_finish_printing(const char* destination_base, const char* source_base, int append);
int kalvo_preview_select(int left, int top, int right, int bottom);
int kalvo_copy_selection(int as_bitmap);

#ifdef __cplusplus
}
#endif

#endif
