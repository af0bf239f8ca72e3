#pragma once
// The elimination on the projector: the echelon window's stages full screen on white, in type
// sized to the screen (drawing/echelon_board.h), with Détails' names, operations and solution
// when Détails is pressed. Escape, F11 or a click gives the echelon window back, its focus
// where it was. A screen reader reads the view as the board's texts.

#include "app/full_screen_view.h"
#include "drawing/echelon_board.h"

namespace talvenor
{

class EchelonProjector : public FullScreenView
{
    Q_OBJECT

public:
    // A window of its own that belongs to `window`, hidden until opened.
    explicit EchelonProjector(QWidget *window);

    // Shows the board full screen on the window's screen, remembering the window's focus.
    void open(const EchelonBoard &board);
    const EchelonBoard &board() const { return board_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EchelonBoard board_;
};

} // namespace talvenor
