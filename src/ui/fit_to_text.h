#pragma once

class QFont;
class QLabel;
class QRect;
class QString;

namespace ui {

// Places a label that is sized to its text: the designed place fits the designed
// font, so with another font the label takes its text's size, keeping the designed
// top and, for centred labels, the designed centre (else the designed left edge).
void FitToText(QLabel& label, const QRect& design);

// The design's face is not on every system: with a wider substitute, a text that must
// stay on one line is set smaller, down to 8 points, until it fits `room` pixels.
QFont FontToFit(const QFont& design, const QString& text, int room);

}  // namespace ui
