/*
 * Passes text between the program and the Wayland clipboard. For a paste, the device's events
 * bring in offers, Typed ranks their text types, Selected keeps the current one, and Text reads it
 * through a pipe. For a copy, SetText makes a source, Asked writes its text to a reader, and
 * Cancelled drops it when the compositor says so. While source_ is set, Text answers from own_.
 * Text and Asked block the caller while they wait for the other side.
 */
#include "platform/display/wayland/clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace kelvo::display::wayland {
namespace {

// Text types, best first; the program offers all of them.
constexpr const char* kTextTypes[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"};
constexpr int kTextTypeCount = static_cast<int>(std::size(kTextTypes));
// How long the clipboard's holder may stay silent before a paste gives up on it.
constexpr int kSilenceMilliseconds = 2000;
constexpr std::size_t kReadBytes = 4096;

Clipboard* Of(void* data) { return static_cast<Clipboard*>(data); }

// Events of versions newer than the one bound never come: their entries do nothing.
wl_data_offer_listener OfferListener() {
  wl_data_offer_listener l{};
  l.offer = [](void* c, wl_data_offer* o, const char* type) { Of(c)->Typed(o, type); };
  l.source_actions = [](void*, wl_data_offer*, std::uint32_t) {};
  l.action = [](void*, wl_data_offer*, std::uint32_t) {};
  return l;
}
// libwayland keeps the pointer to a listener, not a copy, so the tables must last as long as the
// objects that use them.
const wl_data_offer_listener kOfferListener = OfferListener();

wl_data_device_listener DeviceListener() {
  wl_data_device_listener l{};
  l.data_offer = [](void* c, wl_data_device*, wl_data_offer* o) { Of(c)->Introduced(o); };
  l.enter = [](void* c, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
               wl_data_offer* o) { Of(c)->Dragged(o); };
  l.leave = [](void*, wl_data_device*) {};
  l.motion = [](void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {};
  l.drop = [](void*, wl_data_device*) {};
  l.selection = [](void* c, wl_data_device*, wl_data_offer* o) { Of(c)->Selected(o); };
  return l;
}
const wl_data_device_listener kDeviceListener = DeviceListener();

wl_data_source_listener SourceListener() {
  wl_data_source_listener l{};
  l.target = [](void*, wl_data_source*, const char*) {};
  l.send = [](void* c, wl_data_source*, const char*, std::int32_t fd) { Of(c)->Asked(fd); };
  l.cancelled = [](void* c, wl_data_source*) { Of(c)->Cancelled(); };
  l.dnd_drop_performed = [](void*, wl_data_source*) {};
  l.dnd_finished = [](void*, wl_data_source*) {};
  l.action = [](void*, wl_data_source*, std::uint32_t) {};
  return l;
}
const wl_data_source_listener kSourceListener = SourceListener();

// Waits up to the silence for `fd` to be ready for `events`.
bool Ready(int fd, short events) {
  pollfd p{fd, events, 0};
  int ready;
  // A signal starts the wait afresh. A hang-up counts as ready too, so the read after it sees the
  // end.
  while ((ready = poll(&p, 1, kSilenceMilliseconds)) < 0 && errno == EINTR) {
  }
  return ready > 0;
}

}  // namespace

Clipboard::Clipboard(wl_display* display, wl_data_device_manager* manager, wl_seat* seat)
    : display_(display),
      device_(wl_data_device_manager_get_data_device(manager, seat)),
      manager_(manager) {
  wl_data_device_add_listener(device_, &kDeviceListener, this);
}

Clipboard::~Clipboard() {
  if (source_) wl_data_source_destroy(source_);
  // The selection's offer is still in the map, so it is destroyed here, once.
  for (auto& [offer, type] : offers_) wl_data_offer_destroy(offer);
  if (wl_data_device_get_version(device_) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
    wl_data_device_release(device_);
  else
    wl_data_device_destroy(device_);
}

void Clipboard::Introduced(wl_data_offer* offer) {
  // -1 stands for no text type so far. The listener must be set within this event, as the offer's
  // types come right after it.
  offers_[offer] = -1;
  wl_data_offer_add_listener(offer, &kOfferListener, this);
}

void Clipboard::Typed(wl_data_offer* offer, const char* type) {
  auto it = offers_.find(offer);
  if (it == offers_.end()) return;
  // A lower index is a better type: after text/plain (2), UTF8_STRING (1) replaces it, and not the
  // reverse.
  for (int i = 0; i < kTextTypeCount; ++i)
    if (std::strcmp(type, kTextTypes[i]) == 0 && (it->second < 0 || i < it->second)) it->second = i;
}

void Clipboard::Forget(wl_data_offer* offer) {
  if (!offer) return;
  offers_.erase(offer);
  wl_data_offer_destroy(offer);
}

void Clipboard::Selected(wl_data_offer* offer) {
  // A null offer means an empty clipboard, for which Text then finds no entry.
  if (selection_ != offer) Forget(selection_);
  selection_ = offer;
}

// The program takes nothing dropped on it.
void Clipboard::Dragged(wl_data_offer* offer) { Forget(offer); }

std::string Clipboard::Text() {
  // The program's own offer would have it write to itself, which it cannot while it waits.
  if (source_) return own_;
  const auto offer = offers_.find(selection_);
  int ends[2];
  if (offer == offers_.end() || offer->second < 0 || pipe2(ends, O_CLOEXEC) != 0) return {};
  wl_data_offer_receive(selection_, kTextTypes[offer->second], ends[1]);
  // The request holds its own duplicate of this end; with ours open, the read below would never
  // see the end.
  close(ends[1]);
  std::string text;
  if (wl_display_flush(display_) >= 0 || errno == EAGAIN) {
    char chunk[kReadBytes];
    ssize_t got = 0;
    // The silence is counted anew for each chunk; on a timeout, what has come so far is returned.
    while (Ready(ends[0], POLLIN) && (got = read(ends[0], chunk, sizeof chunk)) > 0)
      text.append(chunk, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  return text;
}

void Clipboard::SetText(std::string utf8, std::uint32_t serial) {
  // Destroyed first, so that no late cancelled event for the old source can reach Cancelled and
  // drop the new text.
  if (source_) wl_data_source_destroy(source_);
  source_ = wl_data_device_manager_create_data_source(manager_);
  wl_data_source_add_listener(source_, &kSourceListener, this);
  for (const char* type : kTextTypes) wl_data_source_offer(source_, type);
  wl_data_device_set_selection(device_, source_, serial);
  own_ = std::move(utf8);
}

void Clipboard::Asked(int fd) {
  std::size_t done = 0;
  while (done < own_.size() && Ready(fd, POLLOUT)) {
    const ssize_t wrote = write(fd, own_.data() + done, own_.size() - done);
    if (wrote < 0 && errno != EINTR && errno != EAGAIN) break;
    if (wrote > 0) done += static_cast<std::size_t>(wrote);
  }
  // The reader takes the close as the end of the text, also when it is empty.
  close(fd);
}

void Clipboard::Cancelled() {
  wl_data_source_destroy(source_);
  source_ = nullptr;
  own_.clear();
}

}  // namespace kelvo::display::wayland
