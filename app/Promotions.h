#pragma once
// The promotions of the online worker's pass: the server's promotion list, the local cache kxad.db
// of the promotion folder, the pictures below its oa/ folder, the default pictures, and the choice
// of the promotion the advertisement panel shows.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace hv {

struct ServerPromotion {
    std::string id, url, target, expiry, lang, type;
    // "oa" + lower-cased language + user type: names the local record and its picture.
    std::string key() const;
};

struct PromotionChoice {
    std::string picture;  // the picture file to show
    std::string link;     // the address a click on the panel opens
};

class Promotions {
public:
    using Clock = std::function<std::time_t()>;
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;

    explicit Promotions(Clock clock = {});

    // The promotion folder (per-user folder + "kxad/"), its cache file and picture folder.
    static std::string folder();
    static std::string cacheFile();
    static std::string pictureFolder();

    // The lines of a reply that count: six fields or more, the language one of the nine codes, the
    // type 0 to 3, url and target http or https addresses. Other lines are skipped.
    static std::vector<ServerPromotion> parse(const std::string& reply);
    // Today as dd-MM-yyyy, local time.
    std::string today() const;
    // True when the expiry is "EVER" or the start of its day (local time) is now or later. A text
    // that is no date counts as expired.
    bool live(const std::string& expiry) const;

    // Steps of the pass, in order: folders, default pictures, cache check; the request (only when
    // `online`); the merge; the cache written back. Failures of a single picture are skipped.
    void refresh(bool online);
    // The address of the promotion request.
    std::string requestAddress() const;
    // Folds the server records into the cache rows (row 0 the header), fetching pictures as needed.
    void merge(Rows& rows, const std::vector<ServerPromotion>& server) const;
    // The promotion to show for the interface language and user type, or the default.
    PromotionChoice choose() const;

    // Downloads a picture (at most kMaxPictureBytes) and writes it as a GIF at `path`; false on
    // any failure, nothing then changed.
    static bool fetchPicture(const std::string& url, const std::string& path);
    // The 36 default pictures from the resources, where missing; a picture the resources lack is
    // skipped.
    static void writeDefaultPictures();
    // The cache rows with the header checked (a foreign file is reset); records of fewer than five
    // fields are dropped.
    static Rows readCache();

private:
    std::time_t now() const;
    Clock clock_;
};

}  // namespace hv
