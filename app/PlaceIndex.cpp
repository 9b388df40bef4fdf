#include "app/PlaceIndex.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/RefinedSoundex.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/ResourceCache.h"

namespace hv {

PlaceIndex::PlaceIndex(std::string path, bool user, std::string content)
    : path_(std::move(path)), user_(user), buffer_(std::move(content)) {
    // Lines as the place files are read everywhere: split at LF, trimmed, empty ones skipped.
    const std::size_t end = buffer_.size();
    // No record moves once made: listed_ points at them.
    records_.reserve(static_cast<std::size_t>(std::count(buffer_.begin(), buffer_.end(), '\n')) + 1);
    buffer_.reserve(end + end);
    for (std::size_t start = 0; start < end;) {
        const std::string_view all = std::string_view(buffer_).substr(0, end);
        std::size_t stop = all.find('\n', start);
        if (stop == std::string_view::npos) stop = end;
        const std::string_view line = trimmedView(all.substr(start, stop - start));
        if (!line.empty())
            add({static_cast<std::uint32_t>(line.data() - buffer_.data()), static_cast<std::uint32_t>(line.size())});
        start = stop + 1;
    }
    for (const Record& r : records_)
        if (r.fields >= 6) listed_.push_back(&r);
    // The files are written sorted, so the sort is mostly a check.
    const auto byKey = [this](const Record* a, const Record* b) { return text(a->sortKey) < text(b->sortKey); };
    if (!std::is_sorted(listed_.begin(), listed_.end(), byKey)) std::stable_sort(listed_.begin(), listed_.end(), byKey);
}

PlaceIndex::Span PlaceIndex::keep(std::initializer_list<std::string_view> pieces) {
    Span s{static_cast<std::uint32_t>(buffer_.size()), 0};
    for (const std::string_view piece : pieces) {
        buffer_.append(piece);
        s.size += static_cast<std::uint32_t>(piece.size());
    }
    return s;
}

void PlaceIndex::add(Span lineSpan) {
    Record& r = records_.emplace_back();
    r.line = lineSpan;
    // The fields of placeFields: quotes removed, split at ",", trailing empty fields dropped. A
    // field quoted only at its ends lies in the line itself; any other is kept apart.
    std::array<Span, 6> field{};
    int pieces = 0, lastFull = -1;  // pieces: the index of the last piece once the walk ends
    for (std::uint32_t start = lineSpan.at, end = lineSpan.at + lineSpan.size;; ++pieces) {
        const std::string_view rest = std::string_view(buffer_).substr(start, end - start);
        const std::size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        if (piece.starts_with('"')) piece.remove_prefix(1);
        if (piece.ends_with('"')) piece.remove_suffix(1);
        Span s{static_cast<std::uint32_t>(piece.data() - buffer_.data()), static_cast<std::uint32_t>(piece.size())};
        if (piece.find('"') != std::string_view::npos) {
            std::string bare;
            for (const char c : piece)
                if (c != '"') bare += c;
            s = keep({bare});
        }
        if (pieces < 6) field[static_cast<std::size_t>(pieces)] = s;
        if (s.size) lastFull = pieces;
        if (comma == std::string_view::npos) break;
        start += static_cast<std::uint32_t>(comma) + 1;
    }
    r.fields = pieces == 0 ? 1 : lastFull + 1;  // one piece stays one field, even empty
    r.name = keep({toLowerAscii(trimmedView(text(field[0])))});
    if (r.fields >= 4)
        for (std::size_t i = 1; i <= 3; ++i) r.cells[i] = field[i];
    if (r.fields < 6) return;
    // Each text is made before keep appends it: the buffer may move then.
    r.cells[0] = keep({" ", KxListText::UpperCaseWords(text(r.name)), user_ ? "**" : ""});
    for (const std::size_t i : {4, 5}) {
        const std::string_view shown = trimmedView(text(field[i]));
        r.cells[i] = shown.empty() ? keep({" ...."}) : keep({" ", KxListText::UpperCaseWords(shown)});
    }
    const std::string_view name = text(r.name);
    r.sound = keep({refinedSoundex(name.substr(0, name.find('(')))});
    if (!user_) {
        r.sortKey = r.line;
    } else {
        const std::string copy(text(r.line));
        const std::string_view line = copy;
        const std::size_t comma = line.find(',');
        r.sortKey = keep({line.substr(0, comma), "**", line.substr(comma)});
    }
}

std::shared_ptr<const PlaceIndex> PlaceIndex::of(const std::string& path, bool user, std::string& error) {
    if (path.empty()) return std::make_shared<const PlaceIndex>(path, user, "");
    auto kept = ResourceCache::process().get<PlaceIndex>(
        user ? "place-user" : "place-letter", path, [&]() -> std::shared_ptr<const PlaceIndex> {
            std::error_code ec;
            if (!std::filesystem::exists(path, ec) && !ec) return std::make_shared<const PlaceIndex>(path, user, "");
            try {
                std::string text = KxTextFiles::Scramble(files::readAll(path));
                if (text.size() >= (std::size_t{1} << 28))
                    throw std::length_error(path + ": too large for a place file");
                return std::make_shared<const PlaceIndex>(path, user, std::move(text));
            } catch (const std::exception& e) {
                error = e.what();
                return nullptr;
            }
        });
    return kept ? kept : std::make_shared<const PlaceIndex>(path, user, "");
}

}  // namespace hv
