#include "gui/update/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace qw::gui {
namespace {

std::function<bool(const QString&)>& TestOpener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

}  // namespace

bool OpenUrlInBrowser(const QString& address) {
    if (TestOpener()) return TestOpener()(address);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

void SetUrlOpenerForTesting(std::function<bool(const QString&)> opener) {
    TestOpener() = std::move(opener);
}

}  // namespace qw::gui
