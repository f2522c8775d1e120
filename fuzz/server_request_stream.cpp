// Feeds arbitrary bytes to the listener's request reader as a client would
// send them: in pieces of any size, with more bytes (a second request) after
// the first. The input ends with the reader's bounds and the piece lengths;
// the rest is the stream. The same stream read whole and read in pieces must
// give the same outcome and the same request, and the reader never keeps
// more than its bounds allow or takes a malformed header line.
#include "FuzzInit.h"

#include "server/HttpFraming.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using orvo::server::HttpRequestReader;

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orvo::fuzz::initCoreFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const qsizetype maxHeader = provider.ConsumeIntegralInRange<qsizetype>(0, 300);
    const qint64 maxBody = provider.ConsumeIntegralInRange<qint64>(0, 600);
    std::vector<qsizetype> pieces(provider.ConsumeIntegralInRange<size_t>(0, 8));
    for (qsizetype &piece : pieces)
        piece = provider.ConsumeIntegralInRange<qsizetype>(1, 200);
    const std::vector<uint8_t> rest = provider.ConsumeRemainingBytes<uint8_t>();
    const QByteArray stream(reinterpret_cast<const char *>(rest.data()), qsizetype(rest.size()));

    HttpRequestReader whole(maxHeader, maxBody);
    whole.append(stream);

    // Byte by byte when no piece length is given.
    HttpRequestReader split(maxHeader, maxBody);
    qsizetype at = 0;
    bool continued = false;
    for (size_t i = 0; at < stream.size(); ++i) {
        const qsizetype length = pieces.empty() ? 1 : pieces[i % pieces.size()];
        const HttpRequestReader::State before = split.state();
        const HttpRequestReader::State state = split.append(stream.mid(at, length));
        at += length;
        // Nothing changes once the request is complete or refused.
        if (before == HttpRequestReader::State::Complete || before == HttpRequestReader::State::Refused)
            check(state == before);
        switch (state) {
        case HttpRequestReader::State::Header:
            check(split.request().size() <= maxHeader + 3 && split.bodyBytes() == 0);
            break;
        case HttpRequestReader::State::Body:
            check(split.bodyBytes() <= maxBody);
            break;
        case HttpRequestReader::State::Refused:
            check(split.request().isEmpty() && split.bodyBytes() == 0);
            break;
        case HttpRequestReader::State::Complete:
            break;
        }
        // The word to go on comes once, only while the body is awaited.
        if (split.takeContinue()) {
            check(state == HttpRequestReader::State::Body && !continued);
            continued = true;
        }
    }

    check(whole.state() == split.state());
    check(whole.refusalStatus() == split.refusalStatus() && whole.refusalText() == split.refusalText());
    if (whole.state() != HttpRequestReader::State::Complete)
        return 0;
    const qint64 declared = orvo::server::declaredContentLength(whole.request());
    const qsizetype headerEnd = whole.request().indexOf("\r\n\r\n");
    check(headerEnd >= 0 && headerEnd <= maxHeader);
    if (declared >= 0) {
        // Exactly the header block and the declared body, however it came.
        check(declared <= maxBody);
        check(whole.request() == split.request());
        check(whole.request().size() == headerEnd + 4 + declared);
        check(stream.startsWith(whole.request()));
    } else {
        // A negative length takes what came with the header block.
        check(whole.request().startsWith(split.request()));
        check(split.request().size() >= headerEnd + 4);
    }
    const orvo::server::HttpRequestParts parts = orvo::server::splitHttpRequest(split.request());
    check(declared < 0 || parts.body.size() == declared);
    // A request taken has well-formed field lines only: none folded, none
    // with a NUL or a CR of its own.
    const QList<QByteArray> lines = whole.request().left(headerEnd).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = i + 1 < lines.size() ? lines.at(i).chopped(1) : lines.at(i);
        check(!line.startsWith(' ') && !line.startsWith('\t') && !line.contains('\0') && !line.contains('\r'));
    }
    return 0;
}
