#pragma once
// The matrix after any step of a log, on demand: replayed from the nearest checkpoint before the step.
// Checkpoints are whole matrices taken at a fixed interval as the replay passes them, as many as a memory
// budget allows, so a log of a million steps needs a handful of matrices, never one per step. The replay
// goes in portions (Posun), so a window can let events through between them. The matrices keep the
// source's system mark (the elimination's copies drop it), so a system shows with its right-hand side.
#include <cstddef>
#include <optional>
#include <vector>

#include "matrix/Postup.h"

namespace velorin {

class TPrehravac {
public:
    // Checkpoints within about 64 MB (the source is always one of them), but at least four for a large
    // matrix, so that no replay is longer than a quarter of the log; at most 32: each one taken costs a
    // whole copy, more than the steps between them save.
    static constexpr size_t kRozpocetBajtu = size_t(64) << 20;
    static constexpr size_t kNejmeneBodu = 4;
    static constexpr size_t kNejviceBodu = 32;

    // `postup` must outlive the replayer.
    TPrehravac(const TVelorin& zdroj, const TPostup& postup, size_t rozpocetBajtu = kRozpocetBajtu);

    size_t PocetKroku() const { return postup_.size(); }
    // Steps between two checkpoints.
    size_t Interval() const { return interval_; }
    size_t PocetBodu() const;

    // Replays towards the matrix after `kroku` steps (at most all of them), doing at most `davka` steps;
    // true once there. A step that fails raises the engine's exception and the replay stays before it.
    bool Posun(size_t kroku, size_t davka);
    // The matrix after Pozice() steps: where the replay stands.
    const TVelorin& Matice() const { return aktualni_; }
    size_t Pozice() const { return pozice_; }
    // Posun without a limit, then the matrix.
    const TVelorin& Po(size_t kroku);

private:
    const TPostup& postup_;
    bool soustava_;
    size_t interval_;
    std::vector<std::optional<TVelorin>> body_;  // body_[j]: after j * interval_ steps
    TVelorin aktualni_;
    size_t pozice_ = 0;
};

} // namespace velorin
