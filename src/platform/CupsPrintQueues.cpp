#include "platform/CupsPrintQueues.h"

#include <cups/cups.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/SystemErrors.h"

namespace tarvo {
namespace {

constexpr double kMmPerHundredth = 0.01;
constexpr int kPrinterStopped = 5;  // IPP printer-state
constexpr int kLandscape = 4, kReverseLandscape = 5;
constexpr std::size_t kChunk = 64 * 1024;

struct DestsDeleter {
  int count;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
struct DestDeleter {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoDeleter {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;
using Info = std::unique_ptr<cups_dinfo_t, InfoDeleter>;

// Whether a failed look-up means that the scheduler did not answer at all.
bool SchedulerAway() {
  const ipp_status_t status = cupsLastError();
  return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

std::string Option(const cups_dest_t& dest, const char* name) {
  const char* value = cupsGetOption(name, dest.num_options, dest.options);
  return value != nullptr ? value : "";
}

QueueMedia MediaOf(const cups_size_t& size) {
  QueueMedia media;
  media.name = size.media;
  media.widthMm = size.width * kMmPerHundredth;
  media.heightMm = size.length * kMmPerHundredth;
  media.margins = {size.left * kMmPerHundredth, size.right * kMmPerHundredth, size.top * kMmPerHundredth,
                   size.bottom * kMmPerHundredth};
  return media;
}

std::string DefaultMedia(const cups_dest_t& dest, cups_dinfo_t* info) {
  // The user's or the administrator's choice first, then the queue's own default.
  if (std::string chosen = Option(dest, "media"); !chosen.empty()) return chosen;
  if (info == nullptr) return {};
  ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, const_cast<cups_dest_t*>(&dest), info, "media");
  const char* name = media != nullptr ? ippGetString(media, 0, nullptr) : nullptr;
  return name != nullptr ? name : "";
}

bool LandscapeByDefault(const cups_dest_t& dest, cups_dinfo_t* info) {
  int orientation = std::atoi(Option(dest, "orientation-requested").c_str());
  if (orientation == 0 && info != nullptr) {
    ipp_attribute_t* a =
        cupsFindDestDefault(CUPS_HTTP_DEFAULT, const_cast<cups_dest_t*>(&dest), info, "orientation-requested");
    if (a != nullptr && ippGetValueTag(a) == IPP_TAG_ENUM) orientation = ippGetInteger(a, 0);
  }
  return orientation == kLandscape || orientation == kReverseLandscape;
}

PrintDelivery Refused(QueueProblem problem) {
  PrintDelivery delivery;
  delivery.queueProblem = problem;
  delivery.detail = cupsLastErrorString() != nullptr ? cupsLastErrorString() : "";
  return delivery;
}

}  // namespace

CupsPrintQueues::CupsPrintQueues() { cupsSetServer(nullptr); }

std::vector<PrintQueue> CupsPrintQueues::Queues() {
  cups_dest_t* list = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list);
  const std::unique_ptr<cups_dest_t, DestsDeleter> dests(list, DestsDeleter{count});
  std::vector<PrintQueue> queues;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& d = list[i];
    if (d.instance != nullptr) continue;  // an instance prints on its queue with other options
    queues.push_back({d.name, Option(d, "printer-info"), d.is_default != 0});
  }
  std::stable_partition(queues.begin(), queues.end(), [](const PrintQueue& q) { return q.isDefault; });
  return queues;
}

QueueProblem CupsPrintQueues::Details(const std::string& queue, QueueDetails& details) {
  const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
  if (!dest) return SchedulerAway() ? QueueProblem::Unreachable : QueueProblem::NoSuchQueue;
  const Info info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  QueueDetails d;
  d.defaultMedia = DefaultMedia(*dest, info.get());
  if (info) {
    const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
      cups_size_t size{};
      if (cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest.get(), info.get(), i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        d.media.push_back(MediaOf(size));
      }
    }
    // The default paper's margins as the queue states them, should the list lack it.
    cups_size_t size{};
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
      const QueueMedia media = MediaOf(size);
      if (std::find(d.media.begin(), d.media.end(), media) == d.media.end()) d.media.push_back(media);
    }
  }
  d.landscapeByDefault = LandscapeByDefault(*dest, info.get());
  d.stopped = std::atoi(Option(*dest, "printer-state").c_str()) == kPrinterStopped;
  d.acceptingJobs = Option(*dest, "printer-is-accepting-jobs") != "false";
  d.stateMessage = Option(*dest, "printer-state-message");
  if (d.stateMessage.empty() && Option(*dest, "printer-state-reasons") != "none") {
    d.stateMessage = Option(*dest, "printer-state-reasons");
  }
  details = std::move(d);
  return QueueProblem::None;
}

PrintDelivery CupsPrintQueues::Submit(const std::string& queue, const std::string& title,
                                      const std::vector<JobOption>& options, int fd) {
  const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
  if (!dest) return Refused(SchedulerAway() ? QueueProblem::Unreachable : QueueProblem::NoSuchQueue);
  const Info info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info) return Refused(QueueProblem::Unreachable);
  cups_option_t* list = nullptr;
  int count = 0;
  for (const JobOption& o : options) count = cupsAddOption(o.name.c_str(), o.value.c_str(), count, &list);
  int job = 0;
  const ipp_status_t created =
      cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &job, title.c_str(), count, list);
  cupsFreeOptions(count, list);
  if (created > IPP_STATUS_OK_CONFLICTING || job == 0) return Refused(QueueProblem::Rejected);

  bool sent = cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                    nullptr, 1) == HTTP_STATUS_CONTINUE;
  std::vector<char> chunk(kChunk);
  int readError = 0;
  if (sent && ::lseek(fd, 0, SEEK_SET) != 0) readError = errno;
  while (sent && readError == 0) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) readError = errno;
    if (got <= 0) break;
    sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.data(), static_cast<std::size_t>(got)) == HTTP_STATUS_CONTINUE;
  }
  // Finishing ends the request in any case; a job whose document did not
  // arrive whole is cancelled rather than printed in part.
  const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
  if (!sent || readError != 0 || finished > IPP_STATUS_OK_CONFLICTING) {
    PrintDelivery refused = Refused(QueueProblem::Rejected);
    if (readError != 0) refused = {WriteFailure(readError), QueueProblem::None, {}, {}};
    cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), job);
    return refused;
  }
  PrintDelivery delivery;
  delivery.name = queue + "-" + std::to_string(job);
  return delivery;
}

}  // namespace tarvo
