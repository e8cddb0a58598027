#pragma once

#include "frames/gridsheet.h"

#include <QString>

#include <functional>

class QIODevice;

namespace meshora {

// The sheet file's name: the detail text as it stands, the digit 1 and ".Dat".
QString gridSheetFileName(const QString& detail);

// Whether the detail text makes a plain file name inside StabFiles: letters, digits, blanks,
// "_", "-" and "." only, not beginning with "." (the file would be hidden); the empty text is
// allowed. When it does not, *problem says why in words for the user, naming the character
// that cannot stand in the name and showing the text with its invisible characters escaped.
bool isPlainSheetDetail(const QString& detail, QString* problem = nullptr);

// StabFiles under the program's folder.
QString stabFilesFolder();

// Told before each row line, and once at the end, how many of the sheet's rows are written;
// false stops the writing.
using SheetWriteProgress = std::function<bool(int rowsWritten, int rows)>;

// The sheet in the sheet file's layout: the header "rows - 1,columns - 1", then one line per
// row with every cell in double quotes followed by a comma, each line ended by CR LF, in the
// system's character encoding. Written a row at a time; false when the device refuses a write
// or the progress stops it.
bool writeGridSheet(const GridSheet& sheet, QIODevice& device, const SheetWriteProgress& progress = {});

// "Set In Values" after its question: the sheet saved as StabFiles/<detail>1.Dat. The file is
// written beside its final place and put there only when whole, so a failed save leaves what
// the old file held, and no new file where there was none. The folder is never created. A name
// that is not plain, a place taken by something that is not a regular file (a folder, a pipe, a
// device, a link that leads out of StabFiles or nowhere) and a read-only file are refused
// without writing (platform::fileToWriteIn). A save the progress stops is not saved either. On failure *problem says why, in one
// sentence for the user (a full disk is named as such).
bool saveGridSheetFile(const GridSheet& sheet, const QString& detail, QString* problem,
                       const SheetWriteProgress& progress = {});

} // namespace meshora
