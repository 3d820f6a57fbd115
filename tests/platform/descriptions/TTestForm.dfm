object TestForm: TTestForm
  object Image1: TImage
    AutoSize = True
    Foo = 1
  end
end
