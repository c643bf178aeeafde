/*
 * Hides the bubble and fades out the answers, then shows the bubble's photo or video in the
 * viewer. Two callbacks undo this in turn: the answers fade back on closing, and the bubble
 * reappears once the viewer has closed.
 */
#include "messenger/chat/viewer_link.h"

#include "messenger/answers/answer_area.h"
#include "messenger/chat/bubble.h"
#include "messenger/chat/message_painter.h"
#include "messenger/viewer/photo_viewer.h"

namespace messenger {

namespace {

constexpr double kAnswersFadeOutSeconds = 0.4;
constexpr double kAnswersFadeInSeconds = 0.6;

}  // namespace

void viewer_open(o_chat_message& bubble, runtime::Rect picture, o_chat_answers& answers) {
  bubble.set_hidden(true);
  answers.fade_to(0, kAnswersFadeOutSeconds);
  // The radius is a share of the width, so the corners keep their proportion at any size.
  ui_show_photo({.name = bubble.message().text,
                 .is_video = bubble.message().kind == story::MessageKind::video,
                 .box = picture,
                 .corner_radius = kPictureRadius * picture.w,
                 .on_closing = {answers, [](o_chat_answers& area) { area.fade_to(1, kAnswersFadeInSeconds); }},
                 .on_closed = {bubble, [](o_chat_message& hidden) { hidden.set_hidden(false); }}});
}

}  // namespace messenger
