// Pages call QuillmarkBridge.send({action: "…"}). A message sent before the channel is open waits for it.
// A document is given it once, when it is made or when it is shown, whichever comes later.
if (window.QuillmarkBridge || !window.qt?.webChannelTransport)
  return;
const opened = new Promise((resolve) => new QWebChannel(qt.webChannelTransport, resolve));

window.QuillmarkBridge = {
  send(message) {
    opened.then((channel) => channel.objects.bridge.send(message));
  },
};
