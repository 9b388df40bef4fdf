#pragma once
// The software-open count SWOPCNT.DAT in the per-user folder: one plain line "SW_OPEN," + count.
namespace hv {

class OpenCount {
public:
    // Reads the count so far (0 without a usable line), writes count + 1 over the file (no line
    // end) and returns it. A failed write is reported by the writer; the new count stands.
    static int next();
};

}  // namespace hv
