// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's picture, written to a file (Export Picture, --export): PNG, or SVG where
// the build has Qt SVG.
#pragma once

#include <QSize>
#include <QString>

namespace pace {

class PlotWindow;

// The size of an exported picture, in pixels.
inline constexpr QSize PictureSize{1600, 900};

// Throws PhraseError when `path` does not end in .png or .svg.
void CheckPictureName(const QString& path);

// Writes the window as a picture (ShowAsPicture): PNG or SVG by the name's ending, PictureSize.
// Throws PhraseError naming the file and the system's reason when it cannot be written
// whole; a picture of that name that was there is then left as it was, and no part file is left.
void ExportPicture(PlotWindow& window, const QString& path);

}  // namespace pace
