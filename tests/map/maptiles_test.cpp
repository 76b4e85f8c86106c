// Map tiles: the templates of the settings, the persistent tile cache and its HTTP rules, and the pages
// asking a tile server of our own (loopback only) for their provider's tiles through the player.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cmath>
#include <fstream>
#include <set>

#include "app/appsettings.h"
#include "map/cefbrowsereventhandler.h"
#include "map/htmlmapdlg.h"
#include "map/tilecache.h"
#include "map/tilefetcher.h"
#include "map/tiletemplate.h"
#include "maptestsupport.h"
#include "tileserver.h"

using maptest::Eval;
using maptest::State;
using maptest::WaitUntil;

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(TileTemplate, KnowsFourPlaceholdersAndRefusesWhatCannotBeATileAddress) {
    struct Case {
        const char* text;
        const char* problem;  // empty when valid
    };
    const Case cases[] = {
        {"https://tile.openstreetmap.org/{z}/{x}/{y}.png", ""},
        {"http://mt{s}.example.com/vt?x={x}&y={y}&z={z}&key=A+B%2F", ""},
        {"  https://a.example/{z}/{y}/{x}  ", ""},
        {"", "empty"},
        {"https://a.example/{z}/{x}.png", "needs {x}, {y} and {z}"},
        {"https://a.example/{z}/{x}/{y}/{apikey}", "unknown placeholder {apikey}"},
        {"https://a.example/{z}/{x}/{y", "has a '{' without its '}'"},
        {"https://a.example/{z}/{x}/{y}}", "has a '}' without its '{'"},
        {"https://a.example/{z/{x}/{y}", "has a '{' without its '}'"},
        {"file:///tmp/{z}/{x}/{y}.png", "not an http or https address"},
        {"javascript:alert({x}{y}{z})", "not an http or https address"},
        {"https:///{z}/{x}/{y}", "names no server"},
        {"https://me:secret@a.example/{z}/{x}/{y}", "holds a user name or password"},
        {"https://a.example/{z}/{x}/{y} .png", "holds a blank"},
        {"https://a.example/\"{z}/{x}/{y}", "holds a blank or a character not allowed"},
    };
    for (const Case& c : cases) {
        const TileTemplate t(QString::fromUtf8(c.text));
        EXPECT_EQ(t.IsValid(), *c.problem == 0) << c.text << ": " << t.Problem().toStdString();
        EXPECT_TRUE(t.Problem().startsWith(QLatin1String(c.problem)) || (t.IsValid() && *c.problem == 0))
            << c.text << ": " << t.Problem().toStdString();
    }
    EXPECT_FALSE(TileTemplate(QString(TileTemplate::kMaxLength + 1, 'a')).IsValid());

    // What the handler lets a page fetch: only the template's own addresses.
    const TileTemplate t("http://mt{s}.example.com/vt?x={x}&y={y}&z={z}&key=A+B");
    EXPECT_TRUE(t.Matches("http://mtb.example.com/vt?x=-12&y=7&z=3&key=A+B"));
    EXPECT_FALSE(t.Matches("http://mtd.example.com/vt?x=1&y=7&z=3&key=A+B"));
    EXPECT_FALSE(t.Matches("http://mta.example.com/vt?x=1&y=7&z=3&key=AAB"));
    EXPECT_FALSE(t.Matches("http://mta.example.com/vt?x=1&y=7&z=3&key=A+B&more"));
    EXPECT_FALSE(t.Matches("http://evil.example/?http://mta.example.com/vt?x=1&y=7&z=3&key=A+B"));
    EXPECT_FALSE(t.Matches("http://mta.example.com/vt?x=1/../../etc&y=7&z=3&key=A+B"));
}

TEST(AppSettings, MapTileTemplatesAreReadPerProvider) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Zov.ini");
    std::ofstream(ini.toStdString()) << "[UI]\nMAP=1\n[map]\ntiles_google=https://g.example/{z}/{x}/{y}\n"
                                        "TILES_YANDEX=\n";
    AppSettings settings(ini.toStdString());
    EXPECT_EQ(settings.ReadMapTiles(0), "https://g.example/{z}/{x}/{y}");
    EXPECT_EQ(settings.ReadMapTiles(1), "");
    EXPECT_EQ(settings.ReadMapTiles(2), "");
    EXPECT_EQ(settings.ReadMapTiles(3), "");
    EXPECT_EQ(settings.ReadMapTiles(-1), "");
}

TileCache::Entry Tile(char fill, int bytes) {
    TileCache::Entry entry;
    entry.data = QByteArray(bytes, fill);
    entry.contentType = "image/png";
    entry.freshUntilMs = 1234;
    entry.etag = "\"v1\"";
    return entry;
}

TEST(TileCache, KeepsTheTilesUsedLastWithinItsBoundAcrossRestarts) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("tiles");
    {
        TileCache cache(folder, 3 * 1200);
        for (char c : {'a', 'b', 'c'})
            ASSERT_TRUE(cache.Store(QStringLiteral("http://t/%1").arg(c), Tile(c, 1000)));
        EXPECT_EQ(cache.Count(), 3);
        // a used again: b is now the one used longest ago, and makes way for d.
        QTest::qWait(20);
        const auto a = cache.Find("http://t/a");
        ASSERT_TRUE(a);
        EXPECT_EQ(a->data, QByteArray(1000, 'a'));
        EXPECT_EQ(a->etag, "\"v1\"");
        EXPECT_EQ(a->freshUntilMs, 1234);
        QTest::qWait(20);
        ASSERT_TRUE(cache.Store("http://t/d", Tile('d', 1000)));
        EXPECT_FALSE(cache.Find("http://t/b"));
        EXPECT_EQ(cache.Count(), 3);
        EXPECT_LE(cache.TotalBytes(), 3 * 1200);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
        // Larger than the whole bound: not kept, and nothing else goes for it.
        EXPECT_FALSE(cache.Store("http://t/huge", Tile('h', 5000)));
        EXPECT_EQ(cache.Count(), 3);
    }
    // A new run finds them in the same order of use; a smaller bound drops the oldest first.
    TileCache cache(folder, 2 * 1200);
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_FALSE(cache.Find("http://t/c"));
    EXPECT_TRUE(cache.Find("http://t/a"));
    EXPECT_TRUE(cache.Find("http://t/d"));

    // A damaged file is dropped as if it had never been stored, and never crashes a read.
    const QStringList files = QDir(folder).entryList({"*.tile"}, QDir::Files);
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("ORVANTILE 1\nurl: http://t/a\nfresh-until: x");
    }
    EXPECT_FALSE(cache.Find("http://t/a"));
    EXPECT_FALSE(cache.Find("http://t/d"));
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_TRUE(QDir(folder).entryList({"*.tile"}, QDir::Files).isEmpty());
}

TileFetcher::Result FetchNow(TileFetcher& fetcher, const QString& url) {
    TileFetcher::Result result;
    bool done = false;
    QObject receiver;
    fetcher.Fetch(QUrl(url), &receiver, [&](const TileFetcher::Result& r) {
        result = r;
        done = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return done; }, 15000)) << url.toStdString();
    return result;
}

TEST(TileFetcher, FollowsTheServersCacheHeadersAndShowsOldTilesOffline) {
    QTemporaryDir dir;
    TileCache cache(dir.filePath("tiles"));
    TileFetcher fetcher(cache);
    TileServer server;
    const QByteArray png = server.Png();
    server.respond = [&](const TileServer::Request& r) -> TileServer::Response {
        const QByteArray type = "Content-Type: image/png\r\n";
        if (r.path.startsWith("/fresh/")) return {200, type + "Cache-Control: public, max-age=3600\r\n", png};
        if (r.path.startsWith("/expired/"))
            return {200,
                    type + "Expires: Thu, 01 Jan 2015 00:00:00 GMT\r\nDate: " +
                        QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1() + "\r\n",
                    png};
        if (r.path.startsWith("/etag/")) {
            if (r.headers.value("if-none-match") == "\"t1\"") return {304, "ETag: \"t1\"\r\n", {}};
            return {200, type + "Cache-Control: no-cache\r\nETag: \"t1\"\r\n", png};
        }
        if (r.path.startsWith("/nostore/")) return {200, type + "Cache-Control: no-store\r\n", png};
        if (r.path.startsWith("/gone/"))
            return {r.headers.contains("if-none-match") ? 404 : 200, type + "ETag: \"g\"\r\n", png};
        return {500, {}, {}};
    };
    struct Case {
        const char* path;
        int requestsForTwoFetches;
        const char* conditional;  // If-None-Match of the second request
    };
    for (const Case& c : {Case{"/fresh/1/2/3.png", 1, ""}, Case{"/expired/1/2/3.png", 2, ""},
                          Case{"/etag/1/2/3.png", 2, "\"t1\""}, Case{"/nostore/1/2/3.png", 2, ""}}) {
        const QString url = server.Base() + c.path;
        const qsizetype before = server.requests.size();
        for (int i = 0; i < 2; ++i) {
            const auto result = FetchNow(fetcher, url);
            EXPECT_TRUE(result.ok) << c.path;
            EXPECT_EQ(result.data, png) << c.path;
            EXPECT_EQ(result.contentType, "image/png") << c.path;
        }
        ASSERT_EQ(server.requests.size() - before, c.requestsForTwoFetches) << c.path;
        EXPECT_EQ(server.requests.back().headers.value("if-none-match"), c.conditional) << c.path;
        EXPECT_EQ(server.requests.back().headers.value("user-agent"), TileFetcher::UserAgent());
    }
    for (const auto& r : server.requests) {
        EXPECT_FALSE(r.headers.contains("pragma")) << r.path.toStdString();
        EXPECT_FALSE(r.headers.contains("cache-control")) << r.path.toStdString();
    }
    EXPECT_TRUE(TileFetcher::UserAgent().startsWith("OrvanPlayer/0."));
    EXPECT_FALSE(cache.Find(server.Base() + "/nostore/1/2/3.png"));

    // Gone at the server: gone here too, and no old copy is shown.
    const QString gone = server.Base() + "/gone/1/2/3.png";
    EXPECT_TRUE(FetchNow(fetcher, gone).ok);
    EXPECT_FALSE(FetchNow(fetcher, gone).ok);
    EXPECT_FALSE(cache.Find(gone));

    // A failing server, a hotel network's log-in page answering for every address, then no server at all:
    // the stored tile is shown and kept; a tile never seen fails.
    EXPECT_TRUE(FetchNow(fetcher, server.Base() + "/etag/9/9/9.png").ok);
    for (const TileServer::Response& answer :
         {TileServer::Response{503, {}, {}},
          TileServer::Response{200, "Content-Type: text/html\r\nCache-Control: max-age=3600\r\n",
                               "<html>"}}) {
        server.respond = [&](const TileServer::Request&) { return answer; };
        const auto result = FetchNow(fetcher, server.Base() + "/etag/9/9/9.png");
        EXPECT_TRUE(result.ok && result.fromCache);
        EXPECT_EQ(result.data, png);
    }
    const auto kept = cache.Find(server.Base() + "/etag/9/9/9.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->data, png);
    const QString base = server.Base();
    server.Stop();
    const auto result = FetchNow(fetcher, base + "/etag/9/9/9.png");
    EXPECT_TRUE(result.ok && result.fromCache);
    EXPECT_EQ(result.data, png);
    EXPECT_FALSE(FetchNow(fetcher, base + "/etag/9/9/8.png").ok);
}

// The settings of a player whose Zov.ini names a tile template for each provider.
struct Settings {
    explicit Settings(const std::string& google, const std::string& baidu, const std::string& yandex) {
        std::ofstream(dir.filePath("Zov.ini").toStdString())
            << "[MAP]\nTILES_GOOGLE=" << google << "\nTILES_BAIDU=" << baidu << "\nTILES_YANDEX=" << yandex
            << "\n";
        settings = std::make_unique<AppSettings>(dir.filePath("Zov.ini").toStdString());
    }
    std::unique_ptr<CHtmlMapDlg> Open(int provider) {
        auto map = std::make_unique<CHtmlMapDlg>([provider] { return provider; },
                                                 [this](int p) { return settings->ReadMapTiles(p); });
        map->resize(640, 420);
        map->show();
        if (!WaitUntil([&] { return map->Handler()->GetBrowser() != nullptr; })) return nullptr;
        return map;
    }
    QTemporaryDir dir;
    std::unique_ptr<AppSettings> settings;
};

struct TileId {
    int z, x, y;
    auto operator<=>(const TileId&) const = default;
};

// Tiles the server was asked for under a path prefix ("/g/{z}/{x}/{y}.png..."), by level.
std::vector<TileId> Asked(const TileServer& server, const QString& prefix, int z) {
    std::vector<TileId> tiles;
    const QRegularExpression re("^" + QRegularExpression::escape(prefix) +
                                "(-?\\d+)/(-?\\d+)/(-?\\d+)\\.png");
    for (const auto& r : server.requests) {
        const auto m = re.match(QString::fromLatin1(r.path));
        if (m.hasMatch() && m.captured(1).toInt() == z)
            tiles.push_back({z, m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return tiles;
}

// Ellipsoidal Mercator northing in metres.
double Northing(double latDeg, double a, double b) {
    const double e = std::sqrt(1 - (b * b) / (a * a));
    const double phi = latDeg * kPi / 180, s = std::sin(phi);
    return a * std::log(std::tan(kPi / 4 + phi / 2) * std::pow((1 - e * s) / (1 + e * s), e / 2));
}

TEST(MapTiles, EachProviderAsksForItsOwnGridThroughTheSettings) {
    TileServer server;
    const std::string base = server.Base().toStdString();
    Settings settings(base + "/g/{z}/{x}/{y}.png?s={s}", base + "/b/{z}/{x}/{y}.png?style=pl&key=A+B%2F",
                      base + "/y/{z}/{x}/{y}.png");
    constexpr int z = 16;
    const double n = std::pow(2.0, z);
    for (int provider : {0, 1, 2}) {
        auto map = settings.Open(provider);
        ASSERT_TRUE(map);
        const QVariantMap state = State(map->Handler());
        EXPECT_TRUE(state["ownTiles"].toBool());
        EXPECT_TRUE(state["viaCache"].toBool());
        // The car in Shenzhen: the page centres the view on it at level 16, in its provider's frame.
        map->MovePos(22.321234, 114.032268, 0);
        const char* frame[] = {"orvanCoords.wgs84ToGcj02", "orvanCoords.wgs84ToBd09", "Array.of"};
        const QVariantList p =
            Eval(map->Handler(), QStringLiteral("%1(22.535390, 114.053780)").arg(frame[provider])).toList();
        ASSERT_EQ(p.size(), 2);
        const double lat = p[0].toDouble(), lon = p[1].toDouble();
        TileId expected{z, 0, 0};
        QString prefix;
        if (provider == 0) {  // Web Mercator on a sphere
            prefix = "/g/";
            expected.x = int(std::floor((lon + 180) / 360 * n));
            expected.y = int(std::floor((1 - std::asinh(std::tan(lat * kPi / 180)) / kPi) / 2 * n));
        } else if (provider == 1) {  // Baidu's metres from the origin, 2^(18 - z) a pixel, rows counted north
            prefix = "/b/";
            const double a = 6378206, b = 6356584.314245179, metresPerTile = 256 * std::pow(2.0, 18 - z);
            expected.x = int(std::floor(a * lon * kPi / 180 / metresPerTile));
            expected.y = int(std::floor(Northing(lat, a, b) / metresPerTile));
        } else {  // EPSG:3395, Mercator on the WGS-84 ellipsoid
            prefix = "/y/";
            const double a = 6378137, b = 6356752.314245179;
            expected.x = int(std::floor((0.5 + lon / 360) * n));
            expected.y = int(std::floor((0.5 - Northing(lat, a, b) / (2 * kPi * a)) * n));
        }
        ASSERT_TRUE(WaitUntil([&] {
            const auto asked = Asked(server, prefix, z);
            return std::find(asked.begin(), asked.end(), expected) != asked.end();
        })) << provider
            << ": " << expected.x << "," << expected.y;
        QTest::qWait(200);
        // Only the tiles of the view (640 x 420: 3 x 2 to 4 x 3 of them): nothing around it is fetched ahead.
        const auto asked = Asked(server, prefix, z);
        EXPECT_LE(std::set<TileId>(asked.begin(), asked.end()).size(), 12u);
        for (const TileId& t : asked) {
            EXPECT_LE(std::abs(t.x - expected.x), 2) << provider;
            EXPECT_LE(std::abs(t.y - expected.y), 2) << provider;
        }
    }
    for (const auto& r : server.requests) {
        EXPECT_EQ(r.headers.value("user-agent"), TileFetcher::UserAgent()) << r.path.toStdString();
        if (r.path.startsWith("/b/")) {
            EXPECT_TRUE(r.path.endsWith("?style=pl&key=A+B%2F")) << r.path.toStdString();
        }
        if (r.path.startsWith("/g/")) {
            EXPECT_TRUE(QRegularExpression("\\?s=[abc]$").match(QString::fromLatin1(r.path)).hasMatch());
        }
    }
}

TEST(MapTiles, UnusableTemplatesFallBackToOpenStreetMapAndTheLineSaysWhy) {
    Settings settings("ftp://a.example/{z}/{x}/{y}", "https://a.example/{z}/{x}/{y}/{key}", "");
    struct Case {
        int provider;
        const char* line;
    };
    for (const Case& c : {Case{0, "Google Map tiles refused: not an http or https address"},
                          Case{1, "BaiDu Map tiles refused: unknown placeholder {key})"},
                          Case{2, "Yandex Map tiles need a key"}}) {
        auto map = settings.Open(c.provider);
        ASSERT_TRUE(map);
        const QVariantMap state = State(map->Handler());
        EXPECT_FALSE(state["ownTiles"].toBool());
        EXPECT_EQ(state["crs"].toString(), "EPSG:3857");
        EXPECT_EQ(state["tiles"].toString(), "https://tile.openstreetmap.org/{z}/{x}/{y}.png");
        EXPECT_TRUE(state["attribution"].toString().contains("OpenStreetMap standard tiles"));
        EXPECT_TRUE(state["attribution"].toString().contains(c.line))
            << state["attribution"].toString().toStdString();
    }
}

const QColor kGreen(40, 130, 70);

// The share of a picture's pixels that have the colour c.
double Share(const QImage& image, QColor c) {
    qint64 same = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) same += image.pixelColor(x, y) == c;
    return double(same) / (image.width() * image.height());
}

TEST(MapTiles, AnAreaSeenOnceShowsWithTheServerStopped) {
    auto server = std::make_unique<TileServer>(kGreen);
    const std::string base = server->Base().toStdString() + "/offline";
    Settings settings(base + "/{z}/{x}/{y}.png", "", "");
    // The share of green in the picture and the count of the route's blue pixels over it, once both show
    // (the compositor may take a while on a busy machine).
    const auto look = [&](bool online) {
        auto map = settings.Open(0);
        EXPECT_TRUE(map);
        if (!map) return 0.0;
        map->PathPlot(52.5190, 13.4000);
        map->PathPlot(52.5210, 13.4100);
        map->MovePos(52.311200, 13.242300, 0);  // Berlin
        double green = 0;
        qint64 blue = 0;
        QElapsedTimer sinceGrab;
        WaitUntil([&] {
            if (sinceGrab.isValid() && sinceGrab.elapsed() < 100) return false;
            sinceGrab.start();
            const QImage shot = map->BrowserView()->grab().toImage();
            green = Share(shot, kGreen);
            blue = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 20;
                }
            return green > 0.5 && blue > 600;
        });
        // The route drawn before any tile came is still drawn over them.
        EXPECT_GT(blue, 600) << online;
        return green;
    };
    EXPECT_GT(look(true), 0.5);
    const qsizetype asked = server->requests.size();
    ASSERT_GT(asked, 0);
    server.reset();
    EXPECT_GT(look(false), 0.5);
}

}  // namespace
