// Compute requests as JSON: a request document's key, inputs and target,
// read from the parsed document or straight from the text.
//
// Sections:
//   1. From a parsed document
//   2. Straight from the text (RequestScan)
//   3. Solving a request text
//
// A request is small and read once, so the text road builds no document:
// the scanner's events go straight into the key, the input list and the
// target, and only a nested input value (a list, a matrix, a dict) becomes a
// JSON value of its own. Whenever the scanner gives up, the document road
// reads the text instead, so both give the same request and every error its
// message.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "base/json_scan.h"
#include "base/small_vector.h"
#include "model/engine.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. From a parsed document

RequestInputs request_inputs(const JsonValue& request) {
  RequestInputs inputs;
  const JsonValue* given = request.find("inputs");
  if (!given) return inputs;
  if (given->is_object()) {
    inputs.reserve(given->members().size());
    for (const JsonMember& member : given->members()) inputs.emplace_back(member.key, input_from_json(member.value));
  } else if (given->is_array()) {
    inputs.reserve(given->items().size());
    for (const JsonValue& element : given->items()) {
      std::string name;
      JsonValue value;
      if (element.is_array()) {
        const auto& pair = element.items();
        if (!pair.empty() && pair[0].is_string()) name = pair[0].text();
        if (pair.size() > 1) value = pair[1];
      }
      inputs.emplace_back(std::move(name), input_from_json(value));
    }
  }
  return inputs;
}

ComputeRequest compute_request(const JsonValue& request) {
  ComputeRequest read;
  if (const JsonValue* k = request.find("key"); k && k->is_string()) read.key = k->text();
  if (const JsonValue* t = request.find("target"); t && t->is_string()) read.target = t->text();
  read.inputs = request_inputs(request);
  return read;
}

// ---------------------------------------------------------------------------
// 2. Straight from the text

namespace {

// The scanner's events for a request document, read into a ComputeRequest as
// compute_request reads the document: the last "key", "inputs" and "target"
// member of a top-level object counts; inputs are an object's members or an
// array's [name, value] pairs. A frame per open container says what its
// elements are to the request.
// A request nests its containers this deep without an allocation: the
// document, "inputs", a pair, a matrix and its rows.
constexpr std::size_t kFramesInside = 5;
// Room for the inputs of any procedure of a model, made when the inputs
// open, so that the list does not grow input by input.
constexpr std::size_t kInputsReserve = 12;

class RequestScan {
 public:
  // A scan of document, which outlives the scan: a key or a name without an
  // escape is read where it stands in the document, and the request's key is
  // left there until it is taken (it is longer than a short string's room).
  explicit RequestScan(std::string_view document) : document_(document) {}

  void begin_object() { open(Role::Object); }
  void begin_array() { open(Role::Array); }

  void null_value() { finished(JsonValue()); }
  void bool_value(bool b) { finished(JsonValue::boolean(b)); }
  void number(std::string_view text) {
    if (Frame* frame = top(); frame && frame->kind == Frame::InputsObject) {
      request_.inputs.emplace_back(std::piecewise_construct, std::forward_as_tuple(pending_name_),
                                   std::forward_as_tuple(input_from_number_text(text)));
      return;
    }
    finished(JsonValue::number_text(std::string(text)));
  }
  void string(std::string_view text) {
    Frame* frame = top();
    if (frame && frame->kind == Frame::InputsObject) {
      // The text is made in its place in the input, not moved there.
      request_.inputs.emplace_back(std::piecewise_construct, std::forward_as_tuple(pending_name_),
                                   std::forward_as_tuple(std::in_place_type<std::string>, text));
      return;
    }
    if (frame && frame->kind == Frame::Root) {
      root_member_value(&text);
      return;
    }
    finished(JsonValue::string(std::string(text)));
  }
  void key(std::string_view text) {
    Frame& frame = frames_.back();
    switch (frame.kind) {
      case Frame::Root:
        member_ = text == "key"      ? Member::Key
                  : text == "inputs" ? Member::Inputs
                  : text == "target" ? Member::Target
                                     : Member::Other;
        break;
      case Frame::InputsObject:
        // The name is made once, in its input; kept only when it lies in
        // the scanner's buffer, which the value may reuse.
        if (in_document(text)) {
          pending_name_ = text;
        } else {
          decoded_name_.assign(text);
          pending_name_ = decoded_name_;
        }
        break;
      case Frame::Captured: frame.keys.emplace_back(text); break;
      default: break;
    }
  }
  void end_array(std::size_t) { close(); }
  void end_object(std::size_t) { close(); }

  ComputeRequest take() {
    if (key_in_document_) request_.key.assign(key_view_);
    key_in_document_ = false;
    return std::move(request_);
  }
  // The key, the inputs and the target read, the key perhaps still in the
  // document (valid while it is).
  std::string_view key() const { return key_in_document_ ? key_view_ : std::string_view(request_.key); }
  const ComputeRequest& request() const { return request_; }

 private:
  enum class Role { Object, Array };
  enum class Member { Key, Inputs, Target, Other };

  struct Frame {
    enum Kind {
      Root,          // the top-level object
      InputsObject,  // "inputs" as an object: its members are the inputs
      InputsArray,   // "inputs" as an array: its elements are pairs
      Pair,          // an element of InputsArray that is an array
      Captured,      // an input's value that is a container, built whole
      Ignored,       // anything else: the request does not read it
    };
    Kind kind = Ignored;
    std::size_t elements = 0;       // Pair: elements seen so far
    std::string name;               // Pair: the name (element 0, a text)
    JsonValue value;                // Pair: the value (element 1); Captured: the container
    std::vector<std::string> keys;  // Captured object: a key waiting for its value
  };

  Frame* top() { return frames_.empty() ? nullptr : &frames_.back(); }

  // Whether text lies in the document rather than in the scanner's buffer
  // of a decoded string.
  bool in_document(std::string_view text) const {
    return std::less_equal<>()(document_.data(), text.data()) &&
           std::less_equal<>()(text.data() + text.size(), document_.data() + document_.size());
  }

  // The value of a top-level member: a text is the key or the target; any
  // other value leaves the key empty or the target none, and "inputs" of no
  // input (an object or array member then opens the list afresh).
  void root_member_value(const std::string_view* text) {
    switch (member_) {
      case Member::Key:
        key_in_document_ = text && in_document(*text);
        if (key_in_document_) {
          key_view_ = *text;
        } else if (text) {
          request_.key.assign(*text);
        } else {
          request_.key.clear();
        }
        break;
      case Member::Target:
        if (text) {
          request_.target.emplace(*text);
        } else {
          request_.target.reset();
        }
        break;
      case Member::Inputs: request_.inputs.clear(); break;
      case Member::Other: break;
    }
  }

  // A container opens: its frame, by the place it holds in its parent.
  void open(Role role) {
    Frame* parent = top();
    Frame::Kind kind = Frame::Ignored;
    if (!parent) {
      if (role == Role::Object) kind = Frame::Root;
    } else {
      switch (parent->kind) {
        case Frame::Root:
          root_member_value(nullptr);
          if (member_ == Member::Inputs) kind = role == Role::Object ? Frame::InputsObject : Frame::InputsArray;
          break;
        case Frame::InputsObject: kind = Frame::Captured; break;
        case Frame::InputsArray: kind = role == Role::Array ? Frame::Pair : Frame::Ignored; break;
        case Frame::Pair: kind = parent->elements == 1 ? Frame::Captured : Frame::Ignored; break;
        case Frame::Captured: kind = Frame::Captured; break;
        case Frame::Ignored: break;
      }
    }
    if (kind == Frame::InputsObject || kind == Frame::InputsArray) request_.inputs.reserve(kInputsReserve);
    Frame& frame = frames_.emplace_back();
    frame.kind = kind;
    if (kind == Frame::Captured) frame.value = role == Role::Object ? JsonValue::object() : JsonValue::array();
  }

  // A container closes: what it held becomes an element of its parent.
  void close() {
    Frame& done = frames_.back();
    switch (done.kind) {
      case Frame::Pair:
        request_.inputs.emplace_back(std::move(done.name), input_from_json(done.value));
        frames_.pop_back();
        return;
      case Frame::Captured: {
        JsonValue value = std::move(done.value);
        frames_.pop_back();
        finished(std::move(value));
        return;
      }
      default:
        frames_.pop_back();
        element_skipped();
        return;
    }
  }

  // A scalar, or a captured container, as an element of the open frame.
  void finished(JsonValue value) {
    Frame* frame = top();
    if (!frame) return;
    switch (frame->kind) {
      case Frame::Root: root_member_value(nullptr); return;
      case Frame::InputsObject:
        request_.inputs.emplace_back(std::piecewise_construct, std::forward_as_tuple(pending_name_),
                                     std::forward_as_tuple(input_from_json(value)));
        return;
      case Frame::InputsArray:
        // An element that is no pair: no name, no value.
        request_.inputs.emplace_back(std::string(), input_from_json(JsonValue()));
        return;
      case Frame::Pair:
        if (frame->elements == 0 && value.is_string()) frame->name = value.text();
        if (frame->elements == 1) frame->value = std::move(value);
        ++frame->elements;
        return;
      case Frame::Captured:
        if (frame->value.is_array()) {
          frame->value.push_back(std::move(value));
        } else {
          frame->value.append(std::move(frame->keys.back()), std::move(value));
          frame->keys.pop_back();
        }
        return;
      case Frame::Ignored: return;
    }
  }

  // A container the request does not read has closed; it still counts as an
  // element where elements are counted.
  void element_skipped() {
    Frame* frame = top();
    if (!frame) return;
    if (frame->kind == Frame::InputsArray)
      request_.inputs.emplace_back(std::string(), input_from_json(JsonValue()));
    if (frame->kind == Frame::Pair) ++frame->elements;
  }

  ComputeRequest request_;
  std::string_view document_;
  std::string_view key_view_;       // the key, when key_in_document_
  bool key_in_document_ = false;
  SmallVector<Frame, kFramesInside> frames_;
  Member member_ = Member::Other;
  // InputsObject: the name of the member whose value comes next, in the
  // document or in decoded_name_.
  std::string_view pending_name_;
  std::string decoded_name_;
};

}  // namespace

Result<ComputeRequest, JsonParseError> read_compute_request(std::string_view text) {
  RequestScan scan(text);
  if (JsonScanner<RequestScan>(text, scan).run()) return scan.take();
  JsonParseResult parsed = json_parse(text);
  if (!parsed.ok()) return std::move(parsed).error();
  return compute_request(parsed.value());
}

// ---------------------------------------------------------------------------
// 3. Solving a request text

Answer solve_request_text(const NativeModel& model, std::string_view request_text) {
  if (request_text.size() > kMaxRequestBytes)
    return make_outcome_answer(kUnrecognizedFormat,
                               "the request is longer than " + std::to_string(kMaxRequestBytes) + " bytes");
  // The text road as read_compute_request takes it, but the key is read
  // where it stands in the text.
  RequestScan scan(request_text);
  if (JsonScanner<RequestScan>(request_text, scan).run())
    return solve(model, scan.key(), scan.request().inputs, scan.request().target);
  JsonParseResult parsed = json_parse(request_text);
  if (!parsed.ok()) return make_outcome_answer(kUnrecognizedFormat, "not a JSON request: " + parsed.error().text());
  const ComputeRequest request = compute_request(parsed.value());
  return solve(model, request.key, request.inputs, request.target);
}

}  // namespace qv
