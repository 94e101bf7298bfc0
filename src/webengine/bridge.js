// Pages call QuillmarkBridge.send({action: "…"}). A message sent before the channel is open waits for it.
const opened = new Promise((resolve) => new QWebChannel(qt.webChannelTransport, resolve));

window.QuillmarkBridge = {
  send(message) {
    opened.then((channel) => channel.objects.bridge.send(message));
  },
};
