#pragma once
// The state of the report run's progress strip: a light-grey cover, as wide as the strip, that
// hides the progress picture and moves to the right by one step per finished section, and is
// hidden at the end so the whole picture shows. The run computes it; the window only draws it.
namespace hv {

struct ProgressStrip {
    static constexpr int kWidth = 377;

    int step = 1;            // pixels per finished section
    double maxsize = 377.0;  // the strip's width
    int coverX = 0;
    int coverWidth = kWidth;
    bool coverHidden = false;

    // step := 377 / n rounded half up (29 sections 13, 3 sections 126, 1 section 377); no
    // change for n = 0.
    void setSections(int n);
    // done: the cover is hidden. Otherwise the cover moves step pixels right while its width is
    // at most maxsize (always, for the fixed cover), else it is set at x 377.
    void stepUp(bool done);
};

}  // namespace hv
